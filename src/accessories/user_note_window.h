#pragma once
// The user note window: one free text of the user's own, kept in "orvant.not", edited here and
// saved with "Save NewText"; closing with unsaved changes asks whether to save them.

#include <QWidget>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace orvant {

class Program;

class UserNoteWindow : public QWidget {
    Q_OBJECT
public:
    UserNoteWindow(Program& program, QWidget* parent);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* save = nullptr;
    QPushButton* done = nullptr;

    // 1 when the text changed since it was shown or saved.
    std::int16_t noteChanged = 0;

    // Shows the note of the file, or the not-found text when it holds none.
    void load();
    // Writes the text as the note; false when that failed (the user has been told why), and
    // noteChanged stays as it was.
    bool saveNote();

protected:
    void changeEvent(QEvent* event) override;
    // Every way of closing: with changes, the question whether to save them. A save that
    // fails keeps the window open, so that the text is not lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void build();

    Program& program_;
};

// Opens the note window, modeless; while one is open, brings that one forward.
UserNoteWindow* openUserNote(Program& program);

} // namespace orvant
