#pragma once

#include <QString>

#include "files/graph_document.h"

namespace graphe {

// A graph file read whole (at most 1 MB) and checked; refused with a French
// message that names it, whatever is wrong (B-FILE-REFUSED).
FileResult open_graph_file(const QString& path);
// DOT or GraphML text from elsewhere (the clipboard), named `name` in messages.
FileResult open_graph_text(const QByteArray& text, const QString& name);

// GraphML for a name ending in .graphml, DOT otherwise.
bool is_graphml_name(const QString& path);
// Written through QSaveFile: the file is whole or untouched. Empty on
// success, else the French message to show.
QString save_graph_file(const QString& path, const GraphDocument& document);

// The name the user knows the file by, in titles and messages.
QString shown_name(const QString& path);

}  // namespace graphe
