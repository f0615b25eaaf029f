#pragma once

// What the fuzz targets share: a check that names the rule it guards, and a
// reader that turns the fuzzer's bytes into choices.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace graphe::fuzz {

// Where the checks are, when the rule alone does not say ("Chemin MI&N").
inline const char* context = "";

[[noreturn]] inline void broken(const char* rule, const char* expression, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: rule broken: %s\n    check: %s\n", file, line, rule, expression);
    if (*context) std::fprintf(stderr, "    in: %s\n", context);
    std::abort();
}

// CHECK(condition, "the rule, in words a reader can check against the behaviour")
#define CHECK(condition, rule)                                                          \
    do {                                                                                \
        if (!(condition)) ::graphe::fuzz::broken(rule, #condition, __FILE__, __LINE__); \
    } while (0)

// The input, read front to back; past its end every byte reads 0, so any
// input decodes to something.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // A number in 0..n-1 (n >= 1).
    int below(int n) { return byte() % n; }
    bool flag() { return byte() & 1; }
    // Up to max_length raw bytes, the first byte giving the length.
    std::string text(int max_length) {
        std::string s(below(max_length + 1), '\0');
        for (char& c : s) c = static_cast<char>(byte());
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace graphe::fuzz
