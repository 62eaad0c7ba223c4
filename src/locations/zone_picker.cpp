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
    setWindowTitle(QStringLiteral("Add City from Zone Database"));
    lookLikeLocationWindow(*this);
    setModal(true);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Find a city, country or zone :"));
    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("filter"));
    filter->setAccessibleName(QStringLiteral("Find a city, country or zone"));
    filter->setClearButtonEnabled(true);
    paintColors(*filter, kBlack, kYellow);
    // Up and Down in the field move through the list, so typing and choosing go together.
    filter->installEventFilter(this);

    cities = new QListWidget(this);
    cities->setObjectName(QStringLiteral("cities"));
    cities->setAccessibleName(QStringLiteral("Cities of the zone database"));
    cities->setUniformItemSizes(true);
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(zones_[i].name), cities);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    zoneName = makeLabel(this, "zoneName", QString());
    zoneName->setAccessibleDescription(QStringLiteral("The zone of the highlighted city"));
    keepPlaceWhenHidden(*zoneName);

    add = namedButton(this, "add", QStringLiteral("Add to List"));
    add->setDefault(true);
    cancel = namedButton(this, "cancel", QStringLiteral("Cancel"));

    connect(filter, &QLineEdit::textChanged, this, &ZonePicker::applyFilter);
    connect(cities, &QListWidget::currentItemChanged, this, &ZonePicker::showCurrent);
    connect(cities, &QListWidget::itemActivated, this, &ZonePicker::addCurrent);
    connect(add, &QPushButton::clicked, this, &ZonePicker::addCurrent);
    connect(cancel, &QPushButton::clicked, this, &ZonePicker::reject);
    layOut();
    applyFilter(QString());
    filter->setFocus();
}

void ZonePicker::layOut() {
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 10, 12, 12);
    outer->setSpacing(6);
    outer->addWidget(Label1);
    outer->addWidget(filter);
    cities->setMinimumSize(300, 16 * cities->fontMetrics().lineSpacing());
    outer->addWidget(cities);
    outer->addWidget(zoneName);
    outer->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

QStringList ZonePicker::shownNames() const {
    QStringList names;
    for (int i = 0; i < cities->count(); ++i) {
        if (!cities->item(i)->isHidden()) {
            names << cities->item(i)->text();
        }
    }
    return names;
}

void ZonePicker::applyFilter(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < cities->count(); ++i) {
        QListWidgetItem* item = cities->item(i);
        const NamedZone& zone = zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
        const bool shown =
            item->text().contains(wanted, Qt::CaseInsensitive) ||
            QString::fromStdString(zone.listed.zone).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first == nullptr) {
            first = item;
        }
    }
    QListWidgetItem* current = cities->currentItem();
    if (current == nullptr || current->isHidden()) {
        cities->setCurrentItem(first);
    }
    if (cities->currentItem() != nullptr) {
        cities->scrollToItem(cities->currentItem());
    }
    showCurrent();
}

void ZonePicker::showCurrent() {
    const QListWidgetItem* item = cities->currentItem();
    const bool some = item != nullptr && !item->isHidden();
    if (some) {
        const NamedZone& zone = zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
        zoneName->setText(
            QStringLiteral("Zone : %1").arg(QString::fromStdString(zone.listed.zone)));
    }
    zoneName->setVisible(some);
    add->setEnabled(some);
}

void ZonePicker::addCurrent() {
    const QListWidgetItem* item = cities->currentItem();
    if (item == nullptr || item->isHidden()) {
        return;
    }
    if (chosen_(zones_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())])) {
        accept();
    }
}

bool ZonePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(cities, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

ZonePicker* openZonePicker(QWidget* parent, std::vector<NamedZone> zones, ZoneChosen chosen) {
    auto* picker = new ZonePicker(std::move(zones), std::move(chosen), parent);
    QObject::connect(picker, &QDialog::finished, picker, &QObject::deleteLater);
    picker->show();
    return picker;
}

} // namespace orvant
