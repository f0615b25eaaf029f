// The navigator's file, undo and session actions.
#include "app/navigator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "analysis/explanations/witness.h"
#include "drawing/graphviz_layout.h"
#include "files/graph_file.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/explanation_window.h"
#include "windows/f_matrice.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/picture_entry.h"
#include "windows/toolkit/picture_export.h"

namespace graphe {

// B-UNSAVED-QUESTION.
bool Navigator::ask_to_save(QWidget* parent) {
    // True means that the caller may replace the graph. Without vertices, or without changes since
    // the last save, there is nothing to ask.
    if (store_.Nb_Sommets < 1 || !history_.modified()) return true;
    const std::string name = file_path_.isEmpty() ? "" : " « " + shown_name(file_path_).toStdString() + " »";
    const Answer answer =
        boxes_.show(box_parent(parent), Message{"Le graphe" + name + " a été modifié. Voulez-vous l'enregistrer ?",
                                                "Graphe modifié", Icon::Warning, Buttons::YesNoCancel});
    // Yes lets the caller go on only if the save succeeded: giving up in the file dialog returns
    // false and keeps the present graph. Cancel gives false as well.
    if (answer == Answer::Yes) return save(parent);
    return answer == Answer::No;
}

bool Navigator::open_from_dialog(QWidget* parent) {
    if (!ask_to_save(parent)) return false;
    const QString path = dialogs_->open_path(box_parent(parent));
    if (path.isEmpty()) return false;
    // The path is made absolute, so that a later save does not depend on the current directory.
    return open_result(open_graph_file(path), QFileInfo(path).absoluteFilePath(), parent);
}

bool Navigator::open_file(const QString& path, QWidget* parent) {
    if (!ask_to_save(parent)) return false;
    return open_result(open_graph_file(path), QFileInfo(path).absoluteFilePath(), parent);
}

bool Navigator::open_text(const QByteArray& text, const QString& name, QWidget* parent) {
    if (!ask_to_save(parent)) return false;
    // The text has no file of its own. The empty path makes the next save() ask for one.
    return open_result(open_graph_text(text, name), QString(), parent);
}

// DOT or GraphML text, under its own type or as plain text.
bool Navigator::paste(QWidget* parent) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    if (data) {
        // The first type offered wins, so a graph type is preferred to plain text when the
        // clipboard holds both. With none of them the text stays empty and goes to open_text() all
        // the same.
        for (const char* type : {"text/vnd.graphviz", "application/graphml+xml", "text/plain"})
            if (data->hasFormat(type)) {
                text = data->data(type);
                break;
            }
    }
    return open_text(text, QStringLiteral("texte collé"), parent);
}

bool Navigator::reopen_last_session(QWidget* parent) {
    // last_session_ was read by keep_session_in() and is not touched by keep_session(), so it
    // still holds the former run's graph after this run has overwritten the file.
    if (last_session_.isEmpty()) {
        boxes_.show(box_parent(parent), Message{"Aucun graphe n'a été gardé par une séance précédente.",
                                                "Reprendre le dernier graphe", Icon::Warning, Buttons::Ok});
        return false;
    }
    return open_text(last_session_, shown_name(session_file()), parent);
}

bool Navigator::open_result(const FileResult& result, const QString& path, QWidget* parent) {
    // A file that cannot be read leaves everything as it was: no window is closed and the store is
    // not touched before this test.
    if (!result.document) {
        boxes_.show(box_parent(parent), Message{result.problem, "Ouvrir un graphe", Icon::Stop, Buttons::Ok});
        return false;
    }
    // B-FILE-OPEN: the windows made for the former count go, the menu shows
    // the new one; shown first, it keeps the run alive (B-WINDOW-ORDER).
    Form2* menu = menu_ && menu_->isVisible() ? menu_.data() : show_menu();
    // Closed before put_in_store(), while the store still has the count they were made for.
    for (QWidget* w : {static_cast<QWidget*>(editor_.data()), static_cast<QWidget*>(analysis_window_.data()),
                       static_cast<QWidget*>(list_.data()), static_cast<QWidget*>(matrix_.data())})
        if (w) w->close();
    put_in_store(*result.document, store_);
    // Assigned in place, not replaced: Qt deletes a closed window later, and until then it may
    // still refer to this object.
    if (analysis_) *analysis_ = AnalysisState{};
    value_editor_ = ValueEditorState{};
    // Must follow put_in_store(), because it copies the store as the new reference. Called
    // earlier, it would make the next edit record the whole change of graph as one undo step.
    history_.restart();
    file_path_ = path;
    menu->lock_count(store_.Nb_Sommets);
    keep_session();
    show_file_name();
    picture_changed();
    explanation_changed();
    return true;
}

bool Navigator::save(QWidget* parent) {
    if (file_path_.isEmpty()) return save_as(parent);
    return write_file(file_path_, parent);
}

bool Navigator::save_as(QWidget* parent) {
    // Goes on with an empty path only to reach the message in write_file(), without asking for a
    // file name first.
    if (store_.Nb_Sommets < 1) return write_file(QString(), parent);
    const QString suggested = file_path_.isEmpty() ? QDir::home().filePath(QStringLiteral("graphe.gv")) : file_path_;
    const QString path = dialogs_->save_path(box_parent(parent), suggested);
    if (path.isEmpty()) return false;
    return write_file(QFileInfo(path).absoluteFilePath(), parent);
}

bool Navigator::write_file(const QString& path, QWidget* parent) {
    if (store_.Nb_Sommets < 1) {
        boxes_.show(box_parent(parent),
                    Message{"Il n'y a pas encore de graphe à enregistrer : le nombre de sommets n'est pas donné.",
                            "Enregistrer le graphe", Icon::Warning, Buttons::Ok});
        return false;
    }
    // What is typed in the editor's box is part of the graph (B-TYPED-VALUE-KEPT).
    if (editor_) editor_->commit_typed_value();
    const QString problem = save_graph_file(path, document_of(store_));
    if (!problem.isEmpty()) {
        boxes_.show(box_parent(parent),
                    Message{problem.toStdString(), "Enregistrer le graphe", Icon::Stop, Buttons::Ok});
        return false;
    }
    // Reached only after a successful write: a failed save under a new name keeps the former path
    // and leaves the graph marked as modified.
    file_path_ = path;
    history_.mark_saved();
    show_file_name();
    return true;
}

void Navigator::keep_session_in(const QString& folder) {
    session_folder_ = folder;
    QFile file(session_file());
    // Must run before the first keep_session(), which overwrites this file. The one byte more
    // tells a file over the limit from one of exactly kMaxFileBytes without reading the rest. A
    // missing file leaves last_session_ empty.
    if (file.open(QIODevice::ReadOnly)) last_session_ = file.read(static_cast<qint64>(kMaxFileBytes) + 1);
}

QString Navigator::session_file() const {
    return session_folder_.isEmpty() ? QString() : QDir(session_folder_).filePath(QStringLiteral("dernier-graphe.gv"));
}

// B-SESSION-KEPT: written whole through QSaveFile, so that a run killed at
// any moment leaves the former graph or the new one.
void Navigator::keep_session() {
    // Without a folder nothing is kept. Without vertices the former file stays, so a run that
    // gives no count does not erase the last graph.
    if (session_folder_.isEmpty() || store_.Nb_Sommets < 1) return;
    QDir().mkpath(session_folder_);
    save_graph_file(session_file(), document_of(store_));
}

void Navigator::show_file_name() {
    if (!picture_) return;
    // The title also serves as the document name when the picture is printed.
    const QString title = QStringLiteral("Dessin du graphe...");
    picture_->setWindowTitle(file_path_.isEmpty() ? title : title + QStringLiteral(" - ") + shown_name(file_path_));
}

}  // namespace graphe
