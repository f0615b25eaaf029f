/*
 * Carries graphs between file texts and a GraphStore by way of a GraphDocument, whose vertices are
 * numbers from 1 to count. On reading, read_graph_text picks a reader from the start of the text,
 * make_document turns a graph of names into numbers and checks it, and put_in_store fills the
 * matrices. On writing, document_of collects the arcs from the store, and dot_text or graphml_text
 * spells them out. A refusal comes back as a message in the FileResult, and the first problem met
 * ends the reading.
 */
#include "files/graph_document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <numeric>
#include <utility>

#include "model/valeur_texte.h"

namespace graphe {

namespace {

std::string number_text(long long v) {
    char buffer[24];
    // A 64-bit value takes 20 characters at most, sign included, so the buffer suffices. to_chars
    // writes no final NUL, hence the string built from two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

// A name of digits, with a minus sign or not: networkx writes 0..N-1.
bool is_integer_name(std::string_view name) {
    // A lone "-" is empty after this and so counts as an ordinary name.
    if (!name.empty() && name.front() == '-') name.remove_prefix(1);
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Orders integer names by their value, whatever their length.
bool integer_less(std::string_view a, std::string_view b) {
    // Both names must have passed is_integer_name, since front() needs a character to read.
    const bool neg_a = a.front() == '-';
    const bool neg_b = b.front() == '-';
    if (neg_a != neg_b) return neg_a;
    if (neg_a) a.remove_prefix(1);
    if (neg_b) b.remove_prefix(1);
    auto strip = [](std::string_view s) {
        while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
        return s;
    };
    a = strip(a);
    b = strip(b);
    // Without leading zeros the longer number is the larger, so "9" comes before "10"; equal
    // lengths compare digit by digit. Nothing is converted, so no length can overflow.
    const bool less = a.size() != b.size() ? a.size() < b.size() : a < b;
    const bool equal = a == b;
    // This must come before the reversal: for "-7" and "-07", !less would put each before the
    // other, an order that stable_sort does not allow.
    if (equal) return false;
    // Among negatives the larger magnitude comes first: for "-12" and "-5" less is false, so the
    // result is true.
    return neg_a ? !less : less;
}

// The defaults describe an arc that carries no usable text: accepted, with value 1.
struct ArcValue {
    bool ok = true;
    std::string problem;
    Int16 value = 1;
};

// B-FILE-ARC-VALUE: the weight, else a label that is a number, else 1.
ArcValue value_of(const ReadArc& arc, std::string_view file_name) {
    // An empty weight counts as absent and lets the label speak. A weight that is no number
    // refuses the file, whereas such a label is passed over, as a label may be plain words.
    const std::string* text = nullptr;
    if (arc.weight && !arc.weight->empty()) {
        text = &*arc.weight;
        if (!is_number_as_a_whole(*text))
            return {false, file_problem(file_name, arc.where + " : la valeur « " + *text + " » n'est pas un nombre"),
                    0};
    } else if (arc.label && is_number_as_a_whole(*arc.label)) {
        text = &*arc.label;
    }
    if (!text) return {};
    // The bound is tested on the value read, before rounding.
    const double v = Valeur_Texte(*text);
    // The negated form refuses NaN too. 32767.4 is refused although it would round into range, and
    // whatever passes rounds to a number that an Int16 holds.
    if (!(v >= -32768.0 && v <= 32767.0))
        return {false,
                file_problem(file_name,
                             arc.where + " : la valeur « " + *text + " » sort des valeurs permises, de -32768 à 32767"),
                0};
    return {true, {}, static_cast<Int16>(round_half_even(v))};
}

}  // namespace

// The text in what goes in mid-sentence and must not end in a full stop, which is added here.
std::string file_problem(std::string_view file_name, std::string_view what) {
    return "Le fichier « " + std::string(file_name) + " » n'est pas ouvert : " + std::string(what) + ".";
}

FileResult make_document(const ReadGraph& graph, std::string_view file_name) {
    const std::size_t n = graph.vertices.size();
    if (n == 0) return {std::nullopt, file_problem(file_name, "il n'a aucun sommet")};
    if (n > kMaxFileVertices)
        return {std::nullopt, file_problem(file_name, "il a " + number_text(static_cast<long long>(n)) +
                                                          " sommets, le programme en prend 99 au plus")};

    // B-FILE-NUMBERING: integer names first, by value (equal values keep
    // their order), then the other names in order of first appearance.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The vertices "b", "10", "a", "2" come out as "2", "10", "b", "a" and get the numbers 1 to 4.
    // Two names that are not integers compare as equal, so the stable sort keeps their order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::string& na = graph.vertices[a];
        const std::string& nb = graph.vertices[b];
        const bool ia = is_integer_name(na);
        const bool ib = is_integer_name(nb);
        if (ia != ib) return ia;
        return ia && integer_less(na, nb);
    });
    std::map<std::string, int, std::less<>> number;
    // emplace keeps the first number given to a name, should the name occur twice.
    for (std::size_t k = 0; k < n; ++k) number.emplace(graph.vertices[order[k]], static_cast<int>(k) + 1);

    // B-FILE-REPEATED-ARC: a later arc between the same vertices replaces
    // the value of an earlier one.
    std::map<std::pair<int, int>, Int16> arcs;
    for (const ReadArc& arc : graph.arcs) {
        // Ends are looked up and not added: an arc to a name outside graph.vertices refuses the
        // whole file.
        const auto from = number.find(arc.tail);
        const auto to = number.find(arc.head);
        if (from == number.end() || to == number.end())
            return {std::nullopt, file_problem(file_name, arc.where + " : l'arc désigne un sommet inconnu")};
        const ArcValue value = value_of(arc, file_name);
        if (!value.ok) return {std::nullopt, value.problem};
        // Assigning, where emplace would keep the old value, lets the last arc win. The key also
        // leaves the arcs sorted by source, then by target.
        arcs[{from->second, to->second}] = value.value;
        // An undirected edge becomes two arcs of the same value, so a later B -- A replaces both
        // directions of an earlier A -- B. For a loop both writes hit the same key.
        if (!graph.directed || arc.both_ways) arcs[{to->second, from->second}] = value.value;
    }

    GraphDocument document;
    document.count = static_cast<int>(n);
    for (const auto& [ends, value] : arcs) document.arcs.push_back({ends.first, ends.second, value});
    return {std::move(document), {}};
}

// Mat_Adj decides which arcs exist; a value in Mat_Val without its arc is left out.
GraphDocument document_of(const GraphStore& g) {
    GraphDocument document;
    document.count = std::clamp(static_cast<int>(g.Nb_Sommets), 0, kMaxFileVertices);
    for (int i = 1; i <= document.count; ++i)
        for (int j = 1; j <= document.count; ++j)
            if (g.Mat_Adj[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 1)
                document.arcs.push_back({i, j, g.Mat_Val[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]});
    return document;
}

void put_in_store(const GraphDocument& document, GraphStore& g) {
    // The store is emptied first, so no arc or value of the former graph stays beside the new
    // ones.
    g = GraphStore{};
    g.Nb_Sommets = static_cast<Int16>(std::clamp(document.count, 0, kMaxFileVertices));
    for (const DocumentArc& arc : document.arcs) {
        // A document made elsewhere than make_document is held to the same
        // bounds: nothing is written outside vertices 1..N.
        if (arc.from < 1 || arc.from > g.Nb_Sommets || arc.to < 1 || arc.to > g.Nb_Sommets) continue;
        const auto i = static_cast<std::size_t>(arc.from);
        const auto j = static_cast<std::size_t>(arc.to);
        g.Mat_Adj[i][j] = 1;
        g.Mat_Val[i][j] = arc.value;
    }
}

std::string dot_text(const GraphDocument& document) {
    std::string out = "digraph graphe {\n";
    // Each vertex gets a line of its own, so one without arcs is kept, and the names 1..count sort
    // back to the same numbers when read again.
    for (int v = 1; v <= document.count; ++v) out += "  " + number_text(v) + ";\n";
    for (const DocumentArc& arc : document.arcs) {
        const std::string value = number_text(arc.value);
        // label: dot shows the value; weight: other tools read it as a number.
        out += "  " + number_text(arc.from) + " -> " + number_text(arc.to) + " [label=\"" + value +
               "\", weight=" + value + "];\n";
    }
    out += "}\n";
    return out;
}

std::string graphml_text(const GraphDocument& document) {
    // One line an arc: the complete graph on 99 vertices with five-digit
    // values stays under the 1 MB that a file may hold to be opened.
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
        "<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n"
        "<key id=\"d1\" for=\"edge\" attr.name=\"label\" attr.type=\"string\"/>\n"
        "<graph id=\"graphe\" edgedefault=\"directed\">\n";
    for (int v = 1; v <= document.count; ++v) out += "  <node id=\"" + number_text(v) + "\"/>\n";
    for (const DocumentArc& arc : document.arcs) {
        const std::string value = number_text(arc.value);
        // Only digits and minus signs are inserted, so nothing needs XML escaping.
        out += "  <edge source=\"" + number_text(arc.from) + "\" target=\"" + number_text(arc.to) +
               "\"><data key=\"d0\">" + value + "</data><data key=\"d1\">" + value + "</data></edge>\n";
    }
    out += "</graph>\n</graphml>\n";
    return out;
}

FileFormat format_of_text(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    // Skips blanks and comments ahead of the first real character. A '#' opens a comment only at
    // the start of a line.
    while (i < text.size()) {
        if (blank(text[i])) {
            ++i;
        } else if (text.compare(i, 2, "//") == 0 || (text[i] == '#' && (i == 0 || text[i - 1] == '\n'))) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            // A comment left open swallows the rest of the text, so no keyword can follow.
            if (end == std::string_view::npos) return FileFormat::Unknown;
            i = end + 2;
        } else {
            break;
        }
    }
    if (i >= text.size()) return FileFormat::Unknown;
    if (text[i] == '<') return FileFormat::GraphML;
    std::string word;
    // Letters are lowered because DOT keywords ignore case. The limit of 8 is one more than
    // "digraph" has, so a longer word such as "digraphes" stops at "digraphe" and matches nothing.
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) && word.size() < 8)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
    if (word == "strict" || word == "graph" || word == "digraph") return FileFormat::Dot;
    return FileFormat::Unknown;
}

FileResult read_graph_text(std::string_view text, std::string_view file_name, GraphReader dot, GraphReader graphml) {
    if (text.size() > kMaxFileBytes) return {std::nullopt, file_problem(file_name, "il dépasse 1 Mo")};
    // Neither format holds a NUL byte; the C parser would stop at it.
    if (text.find('\0') != std::string_view::npos) text = {};
    // format_of_text strips the mark from its own copy of the view only, so it is removed here as
    // well for the reader that receives the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    switch (format_of_text(text)) {
        case FileFormat::Dot:
            return dot(text, file_name);
        case FileFormat::GraphML:
            return graphml(text, file_name);
        case FileFormat::Unknown:
            break;
    }
    return {std::nullopt, file_problem(file_name, "ce n'est ni un fichier DOT ni un fichier GraphML")};
}

}  // namespace graphe
