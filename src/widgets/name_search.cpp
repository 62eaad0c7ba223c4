#include "widgets/name_search.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace orvant {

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
