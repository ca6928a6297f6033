#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text in one buffer, each followed by its LF, with the start
// of every 64th line kept. A text of millions of short lines then costs
// about its own size instead of a string object per line, and a line is
// found from the nearest kept start in at most 63 short steps. A line never
// holds a LF of its own.
//
// The buffer is also the keystroke count: a line takes its length + 1 (the
// Enter), which is exactly its bytes with the LF.
class RadkyTextu {
 public:
  // Walks the lines in order; a line is handed out as a string of its own.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator() = default;
    const_iterator(const std::string* text, std::size_t pozice) : text_(text), pozice_(pozice) {}
    std::string operator*() const;
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator p = *this;
      ++*this;
      return p;
    }
    bool operator==(const const_iterator& o) const { return pozice_ == o.pozice_; }

   private:
    const std::string* text_ = nullptr;
    std::size_t pozice_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string;
  using size_type = std::size_t;

  RadkyTextu() = default;
  RadkyTextu(const std::vector<std::string>& radky);  // NOLINT: stands for the lines it holds
  RadkyTextu(std::initializer_list<std::string_view> radky);

  // Room for `bajtu` bytes of lines with their line ends, so that a loader
  // that knows an upper bound appends without moving the buffer.
  void reserve(std::size_t bajtu);
  // Appends a line; a LF inside it would split it, so it becomes a space.
  void push_back(std::string_view radek);
  void clear();

  std::size_t size() const { return pocet_; }
  bool empty() const { return pocet_ == 0; }
  // Line `i` counted from 0; `i` must be below size().
  std::string_view Radek(std::size_t i) const;
  std::string operator[](std::size_t i) const { return std::string(Radek(i)); }

  // The keystrokes of lines 0..i-1 (of all lines when i >= size()).
  std::size_t UhozuPred(std::size_t i) const;
  // The keystrokes of the whole text.
  std::size_t Uhozu() const { return text_.size(); }

  const_iterator begin() const { return {&text_, 0}; }
  const_iterator end() const { return {&text_, text_.size()}; }

  friend bool operator==(const RadkyTextu& a, const RadkyTextu& b) { return a.text_ == b.text_; }
  friend bool operator==(const RadkyTextu& a, const std::vector<std::string>& b);

 private:
  static constexpr std::size_t kKrok = 64;

  std::string text_;
  std::vector<std::size_t> zacatky_;  // where lines 0, 64, 128... start
  std::size_t pocet_ = 0;
};
