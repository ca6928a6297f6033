/*
 * Keeps every line in one buffer, each ended by a LF, and records where every kKrok-th line
 * starts. A line is found by jumping to the nearest recorded start and walking forward one LF at a
 * time; the iterator walks the same way from its byte position.
 */
#include "core/lessons/RadkyTextu.h"

#include <algorithm>

namespace {

// The position just past the LF of the line that starts at `od`.
std::size_t ZaRadkem(const std::string& text, std::size_t od) {
  const std::size_t lf = text.find('\n', od);
  // Every stored line ends in a LF, so the text.size() case only guards the end.
  return lf == std::string::npos ? text.size() : lf + 1;
}

}  // namespace

std::string RadkyTextu::const_iterator::operator*() const {
  // The - 1 leaves the LF out of the line.
  return text_->substr(pozice_, ZaRadkem(*text_, pozice_) - pozice_ - 1);
}

RadkyTextu::const_iterator& RadkyTextu::const_iterator::operator++() {
  pozice_ = ZaRadkem(*text_, pozice_);
  return *this;
}

RadkyTextu::RadkyTextu(const std::vector<std::string>& radky) {
  std::size_t bajtu = 0;
  for (const std::string& r : radky) bajtu += r.size() + 1;
  reserve(bajtu);
  for (const std::string& r : radky) push_back(r);
}

RadkyTextu::RadkyTextu(std::initializer_list<std::string_view> radky) {
  for (std::string_view r : radky) push_back(r);
}

void RadkyTextu::reserve(std::size_t bajtu) { text_.reserve(bajtu); }

void RadkyTextu::push_back(std::string_view radek) {
  if (pocet_ % kKrok == 0) zacatky_.push_back(text_.size());
  const std::size_t od = text_.size();
  text_.append(radek);
  // Only the bytes just appended are rewritten.
  if (radek.find('\n') != std::string_view::npos) std::replace(text_.begin() + od, text_.end(), '\n', ' ');
  text_.push_back('\n');
  ++pocet_;
}

void RadkyTextu::clear() {
  text_.clear();
  zacatky_.clear();
  pocet_ = 0;
}

std::size_t RadkyTextu::UhozuPred(std::size_t i) const {
  if (i >= pocet_) return text_.size();
  std::size_t pozice = zacatky_[i / kKrok];
  for (std::size_t k = i % kKrok; k > 0; --k) pozice = ZaRadkem(text_, pozice);
  return pozice;
}

std::string_view RadkyTextu::Radek(std::size_t i) const {
  const std::size_t od = UhozuPred(i);
  return std::string_view(text_).substr(od, ZaRadkem(text_, od) - od - 1);
}

bool operator==(const RadkyTextu& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  return std::equal(b.begin(), b.end(), a.begin());
}
