#pragma once
// The city list editor's way to add a city of the zone database by its name: a filter field
// over the database's "City, Country" names, the zone of the highlighted one, and Add.

#include "locations/zone_world.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvant {

// Told the zone chosen; true once it is in the list, which closes the dialog.
using ZoneChosen = std::function<bool(const NamedZone&)>;

class ZonePicker : public QDialog {
    Q_OBJECT
public:
    ZonePicker(std::vector<NamedZone> zones, ZoneChosen chosen, QWidget* parent);

    // The names the filter leaves, in list order.
    QStringList shownNames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void applyFilter(const QString& text);
    void showCurrent();
    void addCurrent();

    std::vector<NamedZone> zones_; // in the list's order
    ZoneChosen chosen_;

    QLabel* filterCaption_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* cities_ = nullptr;
    // The zone of the highlighted city.
    QLabel* zoneName_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Opens the dialog modally over `parent` with the zones in the given order and returns at once;
// it deletes itself once closed.
ZonePicker* openZonePicker(QWidget* parent, std::vector<NamedZone> zones, ZoneChosen chosen);

} // namespace orvant
