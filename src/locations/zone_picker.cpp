/*
 * Shows a modal list of zones that narrows as the user types, and hands the highlighted one to a
 * callback. Each list item carries its index into zones_, which stays unchanged after
 * construction, so filtering only hides items and every lookup goes through that index. Typing
 * runs applyFilter, which moves the highlight if needed and lets showCurrent update the zone line
 * and the Add button. The dialog accepts only when the callback returns true.
 */
#include "locations/zone_picker.h"

#include "locations/dialog_look.h"
#include "widgets/named_controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

ZonePicker::ZonePicker(std::vector<NamedZone> zones, ZoneChosen chosen, QWidget* parent)
    : QDialog(parent), zones_(std::move(zones)), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("zonepicker"));
    setWindowTitle(tr("Add City from Zone Database"));
    lookLikeLocationWindow(*this);
    setModal(true);

    filterCaption_ = makeLabel(this, "Label1", tr("Find a city, country or zone :"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setAccessibleName(tr("Find a city, country or zone"));
    filter_->setClearButtonEnabled(true);
    paintColors(*filter_, kBlack, kYellow);
    // Up and Down in the field move through the list, so typing and choosing go together.
    filter_->installEventFilter(this);

    cities_ = new QListWidget(this);
    cities_->setObjectName(QStringLiteral("cities"));
    cities_->setAccessibleName(tr("Cities of the zone database"));
    // All rows are one text line high, so the view need not measure each of a long list.
    cities_->setUniformItemSizes(true);
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(zones_[i].name), cities_);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    zoneName_ = makeLabel(this, "zoneName", QString());
    zoneName_->setAccessibleDescription(tr("The zone of the highlighted city"));
    keepPlaceWhenHidden(*zoneName_);

    addButton_ = namedButton(this, "add", tr("Add to List"));
    // Enter in the filter field presses this button, so a city can be added without leaving the
    // field.
    addButton_->setDefault(true);
    cancelButton_ = namedButton(this, "cancel", tr("Cancel"));

    connect(filter_, &QLineEdit::textChanged, this, &ZonePicker::applyFilter);
    connect(cities_, &QListWidget::currentItemChanged, this, &ZonePicker::showCurrent);
    connect(cities_, &QListWidget::itemActivated, this, &ZonePicker::addCurrent);
    connect(addButton_, &QPushButton::clicked, this, &ZonePicker::addCurrent);
    connect(cancelButton_, &QPushButton::clicked, this, &ZonePicker::reject);
    layOut();
    // Runs once the label and button exist, because showCurrent uses both. An empty filter matches
    // every name, so the first city starts out highlighted.
    applyFilter(QString());
    filter_->setFocus();
}

void ZonePicker::layOut() {
    auto* outer = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(6);
    outer->addWidget(filterCaption_);
    outer->addWidget(filter_);
    cities_->setMinimumSize(300, 16 * cities_->fontMetrics().lineSpacing());
    outer->addWidget(cities_);
    outer->addWidget(zoneName_);
    outer->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addButton_);
    buttons->addWidget(cancelButton_);
    outer->addLayout(buttons);
}

QStringList ZonePicker::shownNames() const {
    QStringList names;
    for (int i = 0; i < cities_->count(); ++i) {
        if (!cities_->item(i)->isHidden()) {
            names << cities_->item(i)->text();
        }
    }
    return names;
}

// Matches the trimmed text, ignoring case, against both the displayed name and the zone name:
// "europe/" finds cities by zone though their names lack it.
void ZonePicker::applyFilter(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < cities_->count(); ++i) {
        QListWidgetItem* item = cities_->item(i);
        const NamedZone& zone = zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
        const bool shown =
            item->text().contains(wanted, Qt::CaseInsensitive) ||
            QString::fromStdString(zone.listed.zone).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first == nullptr) {
            first = item;
        }
    }
    QListWidgetItem* current = cities_->currentItem();
    // A highlight that is still visible is kept while typing; otherwise it moves to the first
    // match. With no match, first is null and the highlight is cleared.
    if (current == nullptr || current->isHidden()) {
        cities_->setCurrentItem(first);
    }
    if (cities_->currentItem() != nullptr) {
        cities_->scrollToItem(cities_->currentItem());
    }
    // The list signals only a change of current item. With an empty list there is none, and this
    // direct call is what disables Add.
    showCurrent();
}

void ZonePicker::showCurrent() {
    const QListWidgetItem* item = cities_->currentItem();
    // An item can be current and hidden at once, so both conditions are tested, here and in
    // addCurrent.
    const bool some = item != nullptr && !item->isHidden();
    if (some) {
        const NamedZone& zone = zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
        zoneName_->setText(tr("Zone : %1").arg(QString::fromStdString(zone.listed.zone)));
    }
    zoneName_->setVisible(some);
    addButton_->setEnabled(some);
}

// Reached from the Add button and from activating a list item, so it checks the highlight itself
// and does not rely on the button being disabled.
void ZonePicker::addCurrent() {
    const QListWidgetItem* item = cities_->currentItem();
    if (item == nullptr || item->isHidden()) {
        return;
    }
    // When the callback returns false the dialog stays open with its filter and highlight, and
    // another city can be tried.
    if (chosen_(zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())])) {
        accept();
    }
}

bool ZonePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // A copy on the stack is enough, as sendEvent delivers it before returning. The focus
            // stays in the filter field, and returning true keeps the key from the field itself.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(cities_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

ZonePicker* openZonePicker(QWidget* parent, std::vector<NamedZone> zones, ZoneChosen chosen) {
    auto* picker = new ZonePicker(std::move(zones), std::move(chosen), parent);
    // Deletion waits for the event loop, so addCurrent can still return after accept. The pointer
    // handed back must not be used once the dialog has closed.
    QObject::connect(picker, &QDialog::finished, picker, &QObject::deleteLater);
    picker->show();
    return picker;
}

} // namespace orvant
