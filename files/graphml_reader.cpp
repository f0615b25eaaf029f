/*
 * Turns GraphML text into a ReadGraph in one forward pass over the XML tokens, then hands it to
 * make_document for checking and numbering. Key declarations are gathered as they come; an edge's
 * start tag opens a pending arc with their defaults, its data elements overwrite these, and its
 * end tag stores the arc. Because defaults are copied when an edge opens, only keys declared
 * before it count. The text is read to its end even once the first graph has closed.
 */
#include "files/graphml_reader.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <optional>

namespace graphe {

namespace {

struct Key {
    QString name;
    std::optional<std::string> fallback;
};

std::string line_of(const QXmlStreamReader& xml) { return "ligne " + std::to_string(xml.lineNumber()); }

// A key without a "for" attribute gives an empty domain and is accepted; one for "node" is not, so
// its default never becomes an edge's value.
bool is_value_key_domain(QStringView domain) { return domain.isEmpty() || domain == u"edge" || domain == u"all"; }

// Reads through the key's end tag even when the key is not kept, so the caller's next token is the
// one after it.
void read_key(QXmlStreamReader& xml, const QXmlStreamAttributes& attributes, QHash<QString, Key>& keys) {
    const QString id = attributes.value("id").toString();
    Key key{attributes.value("attr.name").toString(), std::nullopt};
    const bool for_edges = is_value_key_domain(attributes.value("for"));
    // The key's default, if it has one, is its only child that counts.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"default")
            key.fallback = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toStdString();
        else
            xml.skipCurrentElement();
    }
    if (for_edges) keys.insert(id, key);
}

// An edge with its ends, its way and the keys' defaults; its data follow.
ReadArc started_arc(const QXmlStreamReader& xml, const QXmlStreamAttributes& attributes,
                    const QHash<QString, Key>& keys, bool directed_default) {
    ReadArc read;
    read.tail = attributes.value("source").toString().toStdString();
    read.head = attributes.value("target").toString().toStdString();
    // Only the exact text "false" makes the edge undirected; without the attribute, the outermost
    // graph's edgedefault decides.
    const bool directed =
        attributes.hasAttribute("directed") ? attributes.value("directed") != u"false" : directed_default;
    read.both_ways = !directed;
    read.where = line_of(xml) + ", l'arc " + read.tail + (directed ? " -> " : " -- ") + read.head;
    for (auto k = keys.cbegin(); k != keys.cend(); ++k) {
        if (k->name == u"weight" && k->fallback) read.weight = k->fallback;
        if (k->name == u"label" && k->fallback) read.label = k->fallback;
    }
    return read;
}

}  // namespace

FileResult read_graphml(std::string_view text, std::string_view file_name) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    QXmlStreamReader xml(bytes);
    const std::string not_graphml = "ce n'est ni un fichier DOT ni un fichier GraphML";

    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {}
    // atEnd() is also true after an error, so the loop above may stop without a root element; this
    // test must come before the name is looked at.
    if (xml.hasError())
        return {std::nullopt, file_problem(file_name, line_of(xml) + " : le texte n'est pas du XML bien formé")};
    if (xml.name() != u"graphml") return {std::nullopt, file_problem(file_name, not_graphml)};

    QHash<QString, Key> keys;
    ReadGraph graph;
    QSet<QString> seen;
    // Edges call this too, so an end needs no node element of its own: an edge from "c" to "a"
    // read first puts "c", then "a" in the list.
    auto add_vertex = [&](const QString& id) {
        if (!seen.contains(id)) {
            seen.insert(id);
            graph.vertices.push_back(id.toStdString());
        }
    };
    bool in_graph = false;  // inside the first graph
    bool graph_done = false;
    // Graph elements now open: a nested graph takes it from 1 to 2 and its end tag back to 1, so
    // only the outer end tag reaches 0 and finishes the reading.
    int graph_depth = 0;
    bool directed_default = true;
    std::optional<ReadArc> arc;  // the edge being read
    std::string problem;

    while (!xml.atEnd() && problem.empty()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            if (name == u"edge" && arc) {
                graph.arcs.push_back(std::move(*arc));
                // A moved-from optional still holds a value; without the reset, data of a later
                // node would be taken for this edge's.
                arc.reset();
            } else if (name == u"graph" && in_graph && --graph_depth == 0) {
                in_graph = false;
                graph_done = true;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"key") {
            read_key(xml, attributes, keys);
        } else if (name == u"graph") {
            if (graph_done) {
                xml.skipCurrentElement();
            } else {
                // A nested graph's own edgedefault is not looked at.
                if (!in_graph) directed_default = attributes.value("edgedefault") != u"undirected";
                in_graph = true;
                ++graph_depth;
            }
        } else if (!in_graph) {
            continue;
        } else if (name == u"node") {
            if (!attributes.hasAttribute("id")) {
                problem = line_of(xml) + " : un sommet n'a pas d'id";
                break;
            }
            add_vertex(attributes.value("id").toString());
        } else if (name == u"edge") {
            if (!attributes.hasAttribute("source") || !attributes.hasAttribute("target")) {
                problem = line_of(xml) + " : un arc n'a pas de source ou de cible";
                break;
            }
            add_vertex(attributes.value("source").toString());
            add_vertex(attributes.value("target").toString());
            arc = started_arc(xml, attributes, keys, directed_default);
        } else if (name == u"data" && arc) {
            const auto key = keys.constFind(attributes.value("key").toString());
            // Read whatever the key, which consumes the element. An empty data element gives an
            // empty string, which still replaces the default.
            const std::string value = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toStdString();
            if (key != keys.cend()) {
                if (key->name == u"weight") arc->weight = value;
                if (key->name == u"label") arc->label = value;
            }
        }
    }
    if (!problem.empty()) return {std::nullopt, file_problem(file_name, problem)};
    // Malformed XML refuses the file even when it comes after a complete first graph.
    if (xml.hasError())
        return {std::nullopt, file_problem(file_name, line_of(xml) + " : le texte n'est pas du XML bien formé")};
    if (!graph_done) return {std::nullopt, file_problem(file_name, "il ne contient aucun graphe")};
    // Undirected edges are marked one by one in both_ways, so the graph as a whole is passed on as
    // directed.
    graph.directed = true;
    return make_document(graph, file_name);
}

}  // namespace graphe
