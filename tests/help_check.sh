#!/usr/bin/env bash
# Checks the help page that F1 opens at #CONTENTS: the contents topic exists,
# every in-page link lands on an element id, the topic that the own-file
# notice points to exists, and the pictures it shows lie beside it.
# Usage: help_check.sh path/to/ZEKO.html
set -u

file=${1:-}
if [[ -z "$file" ]]; then
    echo "usage: $0 HELP.html" >&2
    exit 2
fi
if [[ ! -r "$file" ]]; then
    echo "help_check: cannot read '$file'" >&2
    exit 1
fi

fail=0
problem() {
    echo "help_check: $*" >&2
    fail=1
}

# Every id="..." in the file, one per line (single or double quotes).
ids=$(grep -oE "\bid=(\"[^\"]*\"|'[^']*')" "$file" | sed -E "s/^id=[\"'](.*)[\"']$/\1/" | sort)

has_id() {
    grep -qxF -- "$1" <<<"$ids"
}

# Duplicate ids make a link's target ambiguous.
dups=$(uniq -d <<<"$ids" | sed '/^$/d')
if [[ -n "$dups" ]]; then
    problem "duplicate id(s): $(tr '\n' ' ' <<<"$dups")"
fi

has_id CONTENTS || problem "no element with id=\"CONTENTS\" (the help is opened at #CONTENTS)"
has_id VLASTNI || problem "no element with id=\"VLASTNI\" (the topic on own text files)"

# Every fragment link must resolve to an id in this file.
links=$(grep -oE "\bhref=(\"#[^\"]*\"|'#[^']*')" "$file" | sed -E "s/^href=[\"']#(.*)[\"']$/\1/" | sort -u)
nlinks=0
while IFS= read -r target; do
    [[ -z "$target" ]] && continue
    nlinks=$((nlinks + 1))
    if ! has_id "$target"; then
        problem "link href=\"#$target\" has no matching id"
    fi
done <<<"$links"
if grep -qE "\bhref=(\"#\"|'#')" "$file"; then
    problem "empty fragment link href=\"#\""
fi

# Every chapter must be reachable from the contents: a chapter missing there
# is found only by scrolling.
toc=$(sed -n '/<nav class="toc"/,/<\/nav>/p' "$file")
chapters=$(grep -oE "<section id=(\"[^\"]*\"|'[^']*')" "$file" | sed -E "s/^<section id=[\"'](.*)[\"']$/\1/")
while IFS= read -r chapter; do
    [[ -z "$chapter" ]] && continue
    if ! grep -qE "href=[\"']#$chapter[\"']" <<<"$toc"; then
        problem "chapter id=\"$chapter\" is missing from the contents"
    fi
done <<<"$chapters"

# The help window knows no <figure>: a picture standing right in it is drawn
# inline, inside the paragraph before it, splitting its sentence.
if tr '\n' ' ' <"$file" | grep -qiE '<figure[^>]*>[[:space:]]*<img'; then
    problem "a <figure> holds its <img> directly; put the picture in a block (<div>) so it is not drawn inside the text before it"
fi

# A help page without a single topic link cannot be navigated from its contents.
if [[ $nlinks -eq 0 ]]; then
    problem "no in-page links at all"
fi

# The program's help window draws pictures only as images: inline SVG would
# stay blank there, and every image must lie beside the page.
if grep -qiE '<svg[[:space:]>]' "$file"; then
    problem "inline <svg> picture; the help window shows only <img> pictures"
fi
dir=$(dirname -- "$file")
images=$(grep -oE "<img[^>]*\bsrc=(\"[^\"]*\"|'[^']*')" "$file" | sed -E "s/.*src=[\"'](.*)[\"']$/\1/" | sort -u)
[[ -n "$images" ]] || problem "no <img> picture (the finger map belongs in the help)"
while IFS= read -r img; do
    [[ -z "$img" ]] && continue
    if [[ "$img" == */* || "$img" == *:* ]]; then
        problem "image '$img' does not lie beside the page"
    elif [[ ! -s "$dir/$img" ]]; then
        problem "image '$img' is missing or empty"
    elif [[ "$img" == *.svg ]] && ! grep -q '<svg' "$dir/$img"; then
        problem "image '$img' is not an SVG picture"
    fi
done <<<"$images"

# The page must stand alone: no scripts and nothing fetched from elsewhere.
if grep -qiE '<script[[:space:]>]' "$file"; then
    problem "contains a <script> element"
fi
if grep -qiE "\b(src|href)=[\"']?(https?:|//)" "$file"; then
    problem "refers to an external resource"
fi

if [[ $fail -ne 0 ]]; then
    exit 1
fi
echo "help_check: $file OK ($nlinks link targets checked)"
