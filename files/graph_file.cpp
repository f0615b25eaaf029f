/*
 * Moves graphs between disk or pasted text and GraphDocument, turning each failure into a French
 * message. Opening a file reads its bytes and hands them to the same text path the clipboard uses,
 * where the two format readers are passed in. Saving picks its format from the path alone.
 */
#include "files/graph_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/dot_reader.h"
#include "files/graphml_reader.h"

namespace graphe {

QString shown_name(const QString& path) { return QFileInfo(path).fileName(); }

FileResult open_graph_text(const QByteArray& text, const QString& name) {
    return read_graph_text(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                           name.toStdString(), read_dot, read_graphml);
}

FileResult open_graph_file(const QString& path) {
    const std::string name = shown_name(path).toStdString();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {std::nullopt, file_problem(name, "il ne peut pas être lu")};
    // Read one byte past the limit rather than trust the size a special
    // file reports.
    const QByteArray text = file.read(static_cast<qint64>(kMaxFileBytes) + 1);
    // read() returns whatever it got before an error, so without this check a partly read file
    // would be parsed as if whole.
    if (file.error() != QFileDevice::NoError) return {std::nullopt, file_problem(name, "il ne peut pas être lu")};
    return open_graph_text(text, shown_name(path));
}

bool is_graphml_name(const QString& path) { return path.endsWith(".graphml", Qt::CaseInsensitive); }

QString save_graph_file(const QString& path, const GraphDocument& document) {
    const std::string text = is_graphml_name(path) ? graphml_text(document) : dot_text(document);
    QSaveFile file(path);
    // commit() is reached only after a full write; otherwise QSaveFile drops its temporary file
    // and the old one stays.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.commit())
        return {};
    return QStringLiteral("Le graphe n'a pas pu être enregistré dans « %1 ».").arg(shown_name(path));
}

}  // namespace graphe
