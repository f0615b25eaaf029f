// Graph files read and written: a table of texts with the graph or the
// refusal each gives, and the store taken through both formats and back.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <variant>

#include "files/dot_reader.h"
#include "files/graph_document.h"
#include "files/graph_file.h"
#include "files/graphml_reader.h"
#include "tests/support/test_scale.h"

namespace graphe {

// Runs the readers and writers of graph files against known answers. Table rows pass a text to
// read_graph_text and compare the outcome with a whole graph or an exact French message. The round
// trips turn a GraphStore into a GraphDocument, then into text, and read it back. The last group
// does the same through real files in a temporary folder. Documents number their vertices from 1
// whatever the names in the text, and GoogleTest uses the printers here to show a mismatch as
// arcs.
void PrintTo(const DocumentArc& a, std::ostream* os) { *os << a.from << "->" << a.to << "=" << a.value; }
void PrintTo(const GraphDocument& d, std::ostream* os) {
    *os << d.count << " vertices:";
    for (const DocumentArc& a : d.arcs) *os << ' ' << a.from << "->" << a.to << "=" << a.value;
}

namespace {

using Arcs = std::vector<DocumentArc>;
using Expected = std::variant<GraphDocument, std::string>;

// One row of the table. The alternative held by expected decides what the test asks for: a
// GraphDocument means the text must be accepted, a string means it must be refused with those very
// words.
struct FileCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // A std::string and not a char pointer, because a text may hold a NUL: the row NulByte gives
    // the length 19, for 18 characters and the NUL after them.
    std::string text;
    Expected expected;
};

// Prints the name alone; GoogleTest would otherwise dump the bytes of the object for each row.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// Puts the copy's index before each copy: repeated(";", 3, "digraph {", "}") gives "digraph
// {0;1;2;}". With times at 99 the vertices are thus named 0 to 98, all different, which the rows
// at the limit of 99 vertices need.
std::string repeated(const std::string& part, int times, const std::string& before = {},
                     const std::string& after = {}) {
    std::string out = before;
    for (int k = 0; k < times; ++k) out += std::to_string(k) + part;
    return out + after;
}

const std::string kGraphmlHead =
    "<?xml version='1.0' encoding='utf-8'?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";

// What networkx 2.8 writes for nx.DiGraph([(0, 1, {'weight': 3}), (1, 2,
// {'weight': -2})]) with write_graphml and (through pydot) write_dot.
const std::string kNetworkxGraphml = kGraphmlHead +
                                     "<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"long\" />\n"
                                     "<graph edgedefault=\"directed\">\n"
                                     "<node id=\"0\" />\n<node id=\"1\" />\n<node id=\"2\" />\n"
                                     "<edge source=\"0\" target=\"1\">\n  <data key=\"d0\">3</data>\n</edge>\n"
                                     "<edge source=\"1\" target=\"2\">\n  <data key=\"d0\">-2</data>\n</edge>\n"
                                     "</graph></graphml>\n";
// The same graph as kNetworkxGraphml, so both rows expect the same document: names 0, 1, 2 become
// vertices 1, 2, 3.
const std::string kNetworkxDot = "strict digraph  {\n0;\n1;\n2;\n0 -> 1  [weight=3];\n1 -> 2  [weight=-2];\n}\n";

// Vertices n0 to n(n-1) without an edge, to reach the vertex limit through the GraphML reader as
// repeated does through the DOT one.
std::string graphml_nodes(int n) {
    std::string out = kGraphmlHead + "<graph>";
    for (int k = 0; k < n; ++k) out += "<node id=\"n" + std::to_string(k) + "\"/>";
    return out + "</graph></graphml>";
}

// The arcs are compared as a sequence, so they must be listed by origin and then by destination,
// not in the order of the text.
GraphDocument doc(int n, Arcs arcs) { return GraphDocument{n, std::move(arcs)}; }

// Integer names are numbered first, by value, then the other names by first appearance. In "b ->
// a; 7 -> b; c;" 7 is 1, b is 2, a is 3 and c is 4, so the arcs are 2 -> 3 and 1 -> 2. An arc
// without a numeric value counts 1. Halves round to the even neighbour, 2.5 to 2 and -0.5 to 0,
// but 32767.5 is refused rather than brought down to the bound.
const FileCase kCases[] = {
    {"OurDot",
     "digraph graphe {\n  1;\n  2;\n  3;\n  1 -> 2 [label=\"3\", weight=3];\n  3 -> 3 [label=\"-1\", weight=-1];\n}\n",
     doc(3, {{1, 2, 3}, {3, 3, -1}})},
    {"NetworkxDotZeroBased", kNetworkxDot, doc(3, {{1, 2, 3}, {2, 3, -2}})},
    {"NetworkxGraphmlZeroBased", kNetworkxGraphml, doc(3, {{1, 2, 3}, {2, 3, -2}})},
    {"IntegerNamesByValueNotByText", "digraph { 10 -> 9; 9 -> 100; }", doc(3, {{1, 3, 1}, {2, 1, 1}})},
    {"OtherNamesByFirstAppearanceAfterIntegers", "digraph { b -> a; 7 -> b; c; }", doc(4, {{1, 2, 1}, {2, 3, 1}})},
    {"UndirectedDotGivesBothArcs", "graph { 1 -- 2 [weight=4]; 2 -- 2; }", doc(2, {{1, 2, 4}, {2, 1, 4}, {2, 2, 1}})},
    {"UndirectedGraphmlGivesBothArcs",
     kGraphmlHead + "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n"
                    "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>"
                    "<edge source=\"a\" target=\"b\"><data key=\"w\">2.5</data></edge></graph></graphml>",
     doc(2, {{1, 2, 2}, {2, 1, 2}})},
    {"GraphmlKeyDefaultAndDirectedEdgeInUndirectedGraph",
     kGraphmlHead + "<key id=\"w\" for=\"edge\" attr.name=\"weight\"><default>7</default></key>\n"
                    "<graph edgedefault=\"undirected\"><edge source=\"1\" target=\"2\" directed=\"true\"/>"
                    "<edge source=\"2\" target=\"3\"><data key=\"w\">1</data></edge></graph></graphml>",
     doc(3, {{1, 2, 7}, {2, 3, 1}, {3, 2, 1}})},
    {"RepeatedArcKeepsTheLastValue", "digraph { 1 -> 2 [weight=5]; 2 -> 1; 1 -> 2 [weight=8]; }",
     doc(2, {{1, 2, 8}, {2, 1, 1}})},
    {"StrictGraphMergesRepeatedArcs", "strict digraph { 1 -> 2 [weight=5]; 1 -> 2 [weight=6]; }", doc(2, {{1, 2, 6}})},
    {"LabelIsTheValueWithoutWeight", "digraph { 1 -> 2 [label=\"12\"]; 2 -> 1 [label=\"route\"]; }",
     doc(2, {{1, 2, 12}, {2, 1, 1}})},
    {"WeightBeforeLabel", "digraph { 1 -> 2 [label=\"12\", weight=\"4\"]; }", doc(2, {{1, 2, 4}})},
    {"ValueZeroAndHalfRoundedToEven", "digraph { 1 -> 2 [weight=0]; 2 -> 1 [weight=2.5]; 1 -> 1 [weight=-0.5]; }",
     doc(2, {{1, 1, 0}, {1, 2, 0}, {2, 1, 2}})},
    {"ValuesAtTheBounds", "digraph { 1 -> 2 [weight=32767]; 2 -> 1 [weight=-32768]; }",
     doc(2, {{1, 2, 32767}, {2, 1, -32768}})},
    {"NinetyNineVertices", repeated(";", 99, "digraph {", "}"), doc(99, {})},
    {"SubgraphAndDefaultAttributes", "digraph { edge [weight=3]; subgraph s { 1 -> 2; } 2 -> 1 [weight=1]; }",
     doc(2, {{1, 2, 3}, {2, 1, 1}})},
    {"CommentsBeforeTheGraph", "// exercice\n/* TD 3 */\n# ligne\ndigraph { 1 -> 2 }", doc(2, {{1, 2, 1}})},
    {"Bom",
     "\xEF\xBB\xBF"
     "digraph { 1 -> 2 }",
     doc(2, {{1, 2, 1}})},

    {"ValueAboveTheBound", "digraph { 1 -> 2 [weight=32767.5]; }",
     "Le fichier « t.gv » n'est pas ouvert : l'arc 1 -> 2 : la valeur « 32767.5 » sort des valeurs permises, de "
     "-32768 à 32767."},
    {"ValueBelowTheBound", "digraph { a -> b [weight=-40000]; }",
     "Le fichier « t.gv » n'est pas ouvert : l'arc a -> b : la valeur « -40000 » sort des valeurs permises, de "
     "-32768 à 32767."},
    {"HugeLabel", "digraph { 1 -> 2 [label=\"1e300\"]; }",
     "Le fichier « t.gv » n'est pas ouvert : l'arc 1 -> 2 : la valeur « 1e300 » sort des valeurs permises, de "
     "-32768 à 32767."},
    {"WeightNotANumber", "graph { 1 -- 2 [weight=lourd]; }",
     "Le fichier « t.gv » n'est pas ouvert : l'arc 1 -- 2 : la valeur « lourd » n'est pas un nombre."},
    {"GraphmlValueOutOfRange",
     kGraphmlHead + "<key id=\"d0\" for=\"edge\" attr.name=\"weight\"/>\n<graph edgedefault=\"directed\">\n"
                    "<edge source=\"0\" target=\"1\"><data key=\"d0\">99999</data></edge>\n</graph></graphml>",
     "Le fichier « t.gv » n'est pas ouvert : ligne 5, l'arc 0 -> 1 : la valeur « 99999 » sort des valeurs "
     "permises, de -32768 à 32767."},
    {"HundredVertices", repeated(";", 100, "digraph {", "}"),
     "Le fichier « t.gv » n'est pas ouvert : il a 100 sommets, le programme en prend 99 au plus."},
    {"HundredVerticesInGraphml", graphml_nodes(100),
     "Le fichier « t.gv » n'est pas ouvert : il a 100 sommets, le programme en prend 99 au plus."},
    {"DotSyntaxError", "digraph {\n 1 -> 2;\n 2 -> -> 3;\n}",
     "Le fichier « t.gv » n'est pas ouvert : ligne 3 : le texte n'est pas du DOT valide près de « -> »."},
    {"SecondGraphIsLeft", "digraph { 1 -> 2 }\ndigraph { 1 -> 3 }", doc(2, {{1, 2, 1}})},
    {"TextAfterTheGraphIsLeft", "digraph { 1 -> 2 }we)ght=p, label=\"ig; 2 1 -> 103\"]; 2 -> 1; }",
     doc(2, {{1, 2, 1}})},
    {"DotUnclosed", "digraph { 1 -> 2",
     "Le fichier « t.gv » n'est pas ouvert : ligne 1 : le texte n'est pas du DOT valide."},
    {"GraphmlMalformed", kGraphmlHead + "<graph>\n<node id=\"1\">\n</graph></graphml>",
     "Le fichier « t.gv » n'est pas ouvert : ligne 5 : le texte n'est pas du XML bien formé."},
    {"GraphmlNodeWithoutId", kGraphmlHead + "<graph>\n<node/>\n</graph></graphml>",
     "Le fichier « t.gv » n'est pas ouvert : ligne 4 : un sommet n'a pas d'id."},
    {"GraphmlWithoutGraph", kGraphmlHead + "</graphml>",
     "Le fichier « t.gv » n'est pas ouvert : il ne contient aucun graphe."},
    {"OtherXml", "<html><body>1 -> 2</body></html>",
     "Le fichier « t.gv » n'est pas ouvert : ce n'est ni un fichier DOT ni un fichier GraphML."},
    {"PlainText", "1 -> 2\n2 -> 3\n",
     "Le fichier « t.gv » n'est pas ouvert : ce n'est ni un fichier DOT ni un fichier GraphML."},
    {"Empty", "", "Le fichier « t.gv » n'est pas ouvert : ce n'est ni un fichier DOT ni un fichier GraphML."},
    {"NulByte", std::string("digraph { 1 -> 2 }\0", 19),
     "Le fichier « t.gv » n'est pas ouvert : ce n'est ni un fichier DOT ni un fichier GraphML."},
    {"NoVertex", "digraph { }", "Le fichier « t.gv » n'est pas ouvert : il n'a aucun sommet."},
    {"OverOneMegabyte", "digraph {" + std::string(kMaxFileBytes, ' ') + "1 }",
     "Le fichier « t.gv » n'est pas ouvert : il dépasse 1 Mo."},
};

class FileTable : public ::testing::TestWithParam<FileCase> {};

// Runs once for each row of kCases.
TEST_P(FileTable, GivesTheGraphOrTheMessage) {
    const FileCase& c = GetParam();
    // The name is t.gv even for the GraphML rows, so these also check that the format is found
    // from the content and not from the extension.
    const FileResult r = read_graph_text(c.text, "t.gv", read_dot, read_graphml);
    if (const auto* expected = std::get_if<GraphDocument>(&c.expected)) {
        // Stops the test here on a refusal, since the next lines dereference the document.
        ASSERT_TRUE(r.document) << r.problem;
        EXPECT_EQ(r.document->count, expected->count);
        EXPECT_EQ(r.document->arcs, expected->arcs);
    } else {
        EXPECT_FALSE(r.document);
        EXPECT_EQ(r.problem, std::get<std::string>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FileTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Draws a store of 1 to 99 vertices whose density is itself random, from nearly empty to nearly
// complete. The generator is taken by reference, so each call goes on from the last and gives
// another store.
GraphStore random_store(std::mt19937& rng) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(std::uniform_int_distribution(1, 99)(rng));
    const double density = std::uniform_real_distribution(0.0, 1.0)(rng);
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j)
            if (std::bernoulli_distribution(density)(rng)) {
                g.Mat_Adj[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1;
                // A value is set only where an arc is: a file does not keep the others, and the
                // comparison of whole matrices after a round trip would fail on them. The value
                // may be 0, so only Mat_Adj tells whether an arc exists.
                g.Mat_Val[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    static_cast<Int16>(std::uniform_int_distribution(-32768, 32767)(rng));
            }
    return g;
}

// cgraph's scanner keeps what follows a graph for the next call: that text
// must not reach the next file read.
TEST(DotReader, WhatFollowsAGraphDoesNotReachTheNextFile) {
    // Tails of several kinds: an open quote, a whole second graph, an open comment, an open HTML
    // string and bytes outside ASCII.
    for (const char* after :
         {"we)ght=p, label=\"ig; 2 1", "digraph { 7 -> 8 }", "/* unclosed", " <<b>", " Ïß{ e -> 1 } -> 3"}) {
        const std::string first = std::string("digraph { 1 -> 2 }") + after;
        EXPECT_TRUE(read_dot(first, "a").document) << after;
        // A leftover would show in the result: if "digraph { 7 -> 8 }" were read in place of this
        // text, the document would have two vertices and one arc instead of three and two.
        const FileResult next = read_dot("digraph { 1 -> 2 -> 3 }", "b");
        ASSERT_TRUE(next.document) << after << ": " << next.problem;
        EXPECT_EQ(*next.document, doc(3, {{1, 2, 1}, {2, 3, 1}})) << after;
    }
}

// Store -> file -> store, both formats: the same count, arcs and values.
TEST(FileRoundTrip, RandomStoresComeBackIdentical) {
    // A fixed seed, so a failing case number can be run again with the same standard library.
    std::mt19937 rng(20261225);
    const int cases = testing::scaled(200);
    for (int k = 0; k < cases; ++k) {
        const GraphStore g = random_store(rng);
        // Both formats get the same store, so a failure in one alone points to that format.
        for (const bool graphml : {false, true}) {
            const GraphDocument d = document_of(g);
            const std::string text = graphml ? graphml_text(d) : dot_text(d);
            const FileResult r = read_graph_text(text, "r", read_dot, read_graphml);
            ASSERT_TRUE(r.document) << (graphml ? "GraphML" : "DOT") << " case " << k << ": " << r.problem;
            GraphStore back;
            put_in_store(*r.document, back);
            ASSERT_EQ(back.Nb_Sommets, g.Nb_Sommets) << (graphml ? "GraphML" : "DOT") << " case " << k;
            // The whole matrices are compared, cells beyond Nb_Sommets included, so a stray arc
            // outside the graph fails too. ASSERT_TRUE keeps the matrices themselves out of the
            // failure message.
            ASSERT_TRUE(back.Mat_Adj == g.Mat_Adj) << (graphml ? "GraphML" : "DOT") << " case " << k;
            ASSERT_TRUE(back.Mat_Val == g.Mat_Val) << (graphml ? "GraphML" : "DOT") << " case " << k;
        }
    }
}

// The largest graph the store holds, with the widest values, is saved in a
// file that may be opened again.
TEST(FileRoundTrip, TheCompleteGraphOf99WithTheWidestValuesOpensAgain) {
    GraphStore g;
    g.Nb_Sommets = 99;
    // Fills every cell of the matrix, those of index 0 too, which are no vertex.
    for (auto& row : g.Mat_Adj) row.fill(1);
    for (auto& row : g.Mat_Val) row.fill(-32768);
    const GraphDocument d = document_of(g);
    // 99 times 99 is 9801 arcs, loops included; more would mean that cells outside 1 to 99 were
    // taken for arcs.
    ASSERT_EQ(d.arcs.size(), 99u * 99u);
    // -32768 is the longest text an Int16 can have, so these are near the longest files the
    // program writes, and read_graph_text refuses a text over kMaxFileBytes.
    for (const std::string& text : {dot_text(d), graphml_text(d)}) {
        const FileResult r = read_graph_text(text, "r", read_dot, read_graphml);
        ASSERT_TRUE(r.document) << r.problem;
        EXPECT_EQ(*r.document, d);
    }
}

// B-FILE-VALUES-ON-ARCS: a value where no arc is has nothing to stand on.
TEST(FileRoundTrip, AValueWithoutArcIsNotKeptNorTheCurrentVertex) {
    GraphStore g;
    g.Nb_Sommets = 3;
    g.Noeud_Courant = 2;
    g.Mat_Adj[1][2] = 1;
    g.Mat_Val[1][2] = 4;
    // There is no arc 2 -> 3, so this 9 must be absent from the document.
    g.Mat_Val[2][3] = 9;
    EXPECT_EQ(document_of(g), doc(3, {{1, 2, 4}}));
    GraphStore opened;
    // An arc of a former graph, far beyond the 3 vertices about to be put in. put_in_store must
    // clear it, or it would come back once the graph grew to 50 vertices.
    opened.Mat_Adj[50][50] = 1;
    put_in_store(document_of(g), opened);
    EXPECT_EQ(opened.Mat_Adj[50][50], 0);
    EXPECT_EQ(opened.Mat_Val[2][3], 0);
    EXPECT_EQ(opened.Noeud_Courant, 0);
}

// Gives each test its own empty folder, as GoogleTest builds a new fixture for each one.
class FileOnDisk : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    // The file is closed when f goes out of scope, so the bytes are on disk once this returns. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Removes the folder and its content when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(FileOnDisk, SavedFilesOpenAgainInTheFormatOfTheirName) {
    const GraphDocument d = doc(3, {{1, 2, 5}, {3, 1, -7}});
    for (const char* name : {"g.gv", "g.graphml", "g.dot", "g"}) {
        // An empty answer means the save succeeded; otherwise it is the message for the user.
        ASSERT_EQ(save_graph_file(path(name), d), QString()) << name;
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Looks at the first byte without consuming it: GraphML starts with "<" and DOT does not.
        // Only the .graphml name gives GraphML; .gv, .dot and a name without extension give DOT.
        EXPECT_EQ(f.peek(1) == "<", QString(name).endsWith(".graphml")) << name;
        const FileResult r = open_graph_file(path(name));
        ASSERT_TRUE(r.document) << r.problem;
        EXPECT_EQ(*r.document, d) << name;
    }
}

TEST_F(FileOnDisk, UnreadableOrLargeFilesAreRefusedByName) {
    EXPECT_EQ(open_graph_file(path("absent.gv")).problem,
              "Le fichier « absent.gv » n'est pas ouvert : il ne peut pas être lu.");
    // A folder cannot be read as a file. Only the start of the message is checked, because the
    // folder's name is random; rfind with position 0 is a test of the prefix.
    EXPECT_EQ(open_graph_file(dir.path()).problem.rfind("Le fichier « ", 0), 0u);
    EXPECT_FALSE(open_graph_file(dir.path()).document);
    // A valid graph of 13 bytes followed by kMaxFileBytes spaces, so its size is the only reason
    // to refuse it.
    write(path("big.gv"), "digraph { 1 }" + QByteArray(static_cast<qsizetype>(kMaxFileBytes), ' '));
    EXPECT_EQ(open_graph_file(path("big.gv")).problem, "Le fichier « big.gv » n'est pas ouvert : il dépasse 1 Mo.");
}

TEST_F(FileOnDisk, AFailedSaveSaysSoAndLeavesTheFormerFile) {
    write(path("kept.gv"), "digraph { 1 }");
    // The message must give g.gv alone, without the folder that is missing.
    const QString into_missing_folder = path("absent/g.gv");
    EXPECT_EQ(save_graph_file(into_missing_folder, doc(1, {})), "Le graphe n'a pas pu être enregistré dans « g.gv ».");
    // Without the write permission on the folder no file can be created or replaced in it,
    // although kept.gv itself stays writable.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString answer = save_graph_file(path("kept.gv"), doc(2, {}));
    // Given back before any check, so that the folder can be removed whatever the outcome.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!answer.isEmpty()) {  // root may write anywhere
        EXPECT_EQ(answer, "Le graphe n'a pas pu être enregistré dans « kept.gv ».");
        // The former file has one vertex and the refused graph two, so a count of 1 shows that the
        // old content is still there.
        EXPECT_EQ(open_graph_file(path("kept.gv")).document->count, 1);
    }
}

}  // namespace
}  // namespace graphe
