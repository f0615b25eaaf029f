#include "analysis/vertex_list.h"

#include "model/graph_store.h"

namespace graphe {

namespace {

// Digits of the largest number read: 99 has two, a record count needs no more.
constexpr int kMostDigits = 4;

}  // namespace

std::vector<int> read_vertex_list(std::string_view text, std::string_view separator, std::string_view end) {
    std::vector<int> list;
    std::size_t at = 0;
    for (;;) {
        int v = 0;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < kMostDigits) {
            v = v * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || list.size() == kTableBound) return {};
        list.push_back(v);
        if (text.substr(at) == end) return list;
        if (text.substr(at, separator.size()) != separator) return {};
        at += separator.size();
    }
}

}  // namespace graphe
