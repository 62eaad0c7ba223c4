#include "widgets/name_search.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace orvant {

namespace {

// What is typed into a box that shows a name put in by the program starts a new search instead
// of adding to that name: the name is selected when the box is entered, once an entry is chosen,
// and at the first letter typed after the name was put in (unless the cursor was moved into it).
class SelectOnEntry : public QObject {
public:
    SelectOnEntry(QComboBox& chooser, QLineEdit& edit) : QObject(&edit), edit_(edit) {
        // The box has the focus and hands its focus and key events to its line on its own.
        chooser.installEventFilter(this);
    }

    void selectSoon() {
        // After the box has put the chosen name in, or the focus has settled.
        QTimer::singleShot(0, &edit_, &QLineEdit::selectAll);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            selectSoon();
        } else if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            const bool letter = !typed.isEmpty() && typed.at(0).isPrint();
            if (letter && !edit_.isModified() && !edit_.hasSelectedText() &&
                edit_.cursorPosition() == edit_.text().size()) {
                edit_.selectAll();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& edit_;
};

} // namespace

QCompleter* addNameSearch(QComboBox& chooser) {
    chooser.setEditable(true);
    chooser.setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(chooser.model(), &chooser);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(chooser.maxVisibleItems());
    // The box gives the completer its own model whenever it gets a new one, and chooses the
    // entry a completion names (its activated signal).
    chooser.setCompleter(completer);
    QLineEdit* edit = chooser.lineEdit();
    auto* selecting = new SelectOnEntry(chooser, *edit);
    QObject::connect(&chooser, &QComboBox::activated, selecting,
                     [selecting] { selecting->selectSoon(); });
    return completer;
}

bool completionBeingTaken(const QComboBox& chooser) {
    const QCompleter* completer = chooser.completer();
    const QAbstractItemView* popup = completer != nullptr ? completer->popup() : nullptr;
    return popup != nullptr && popup->isVisible() && popup->currentIndex().isValid();
}

void keepToEntries(QComboBox& chooser) {
    QLineEdit* edit = chooser.lineEdit();
    if (edit == nullptr) {
        return;
    }
    // Return takes the one entry that holds the text, when only one does.
    QObject::connect(edit, &QLineEdit::returnPressed, &chooser, [&chooser, edit] {
        const QCompleter* completer = chooser.completer();
        if (!chooser.isVisible() || completer == nullptr || completionBeingTaken(chooser) ||
            completer->completionPrefix() != edit->text() || completer->completionCount() != 1) {
            return;
        }
        const int only = chooser.findText(completer->currentCompletion(), Qt::MatchExactly);
        if (only >= 0 && only != chooser.currentIndex()) {
            chooser.setCurrentIndex(only);
            edit->setText(chooser.itemText(only));
            emit chooser.activated(only);
        }
    });
    QObject::connect(edit, &QLineEdit::editingFinished, &chooser, [&chooser, edit] {
        // Nothing is chosen as the window goes, nor while a completion is being taken.
        if (!chooser.isVisible() || completionBeingTaken(chooser)) {
            return;
        }
        const QString typed = edit->text();
        const int current = chooser.currentIndex();
        if (current >= 0 && chooser.itemText(current) == typed) {
            return;
        }
        const int named = chooser.findText(typed, Qt::MatchFixedString);
        if (named >= 0) {
            chooser.setCurrentIndex(named);
            edit->setText(chooser.itemText(named));
            emit chooser.activated(named);
            return;
        }
        edit->setText(current >= 0 ? chooser.itemText(current) : QString());
    });
}

} // namespace orvant
