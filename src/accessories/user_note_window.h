#pragma once
// The user note window: one free text of the user's own, kept in "orvant.not", edited here and
// saved with "Save NewText"; closing with unsaved changes asks whether to save them.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace orvant {

class Program;

class UserNoteWindow : public QWidget {
    Q_OBJECT
public:
    UserNoteWindow(Program& program, QWidget* parent);

    // Shows the note of the file, or the not-found text when it holds none.
    void load();
    // Writes the text as the note; false when that failed (the user has been told why), and
    // hasUnsavedChanges() stays as it was.
    bool saveNote();
    // Whether the text changed since it was shown or saved.
    bool hasUnsavedChanges() const { return unsavedChanges_; }

protected:
    void changeEvent(QEvent* event) override;
    // Every way of closing: with changes, the question whether to save them. A save that
    // fails keeps the window open, so that the text is not lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void build();

    Program& program_;
    bool unsavedChanges_ = false;
    QPlainTextEdit* noteText_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

// Opens the note window, modeless; while one is open, brings that one forward.
UserNoteWindow* openUserNote(Program& program);

} // namespace orvant
