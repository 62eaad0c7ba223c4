#pragma once
// Helpers for driving the location windows offscreen: city list files, a started program with
// known rows, picking an entry of a drop-down list as a user does, through its popup, and the
// location windows' controls found by their objectNames.

#include "locations/city_list.h"
#include "locations/raising_bar.h"
#include "storage/config_file.h"
#include "support/controls.h"
#include "support/program_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

namespace orvant::test {

inline std::string cityFile(const std::vector<std::string>& records) {
    std::string bytes = std::to_string(records.size()) + "\r\n";
    for (const std::string& record : records) {
        bytes += record + "\r\n";
    }
    return bytes;
}

// The city chooser of the location setup or the city list editor.
inline QComboBox* cityChooser(const QWidget& window) {
    return control<QComboBox>(window, "orteingabe");
}

// One of the city list editor's bars.
inline RaisingBar* bar(const QWidget& editor, const char* name) {
    return control<RaisingBar>(editor, name);
}

// The city list editor's summer-time rule option 0..5.
inline QRadioButton* ruleOption(const QWidget& editor, int option) {
    return control<QRadioButton>(editor, qPrintable(QStringLiteral("opt_stand%1").arg(option)));
}

inline QStringList chooserNames(const QComboBox& box) {
    QStringList names;
    for (int i = 0; i < box.count(); ++i) {
        names << box.itemText(i);
    }
    return names;
}

inline QStringList fileNames(const ProgramFixture& f) {
    QStringList names;
    for (const CityRecord& city : readCityListBytes(f.readDataFile(kCityListFileName)).list) {
        names << QString::fromStdString(city.name);
    }
    return names;
}

// Opens the list's popup and clicks the entry in it.
inline void pick(QComboBox& box, int row) {
    box.showPopup();
    QAbstractItemView* view = box.view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Replaces the text of an editable list by typing.
inline void typeInto(QComboBox& box, const QString& text) {
    box.lineEdit()->selectAll();
    QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box.lineEdit(), c.toLatin1());
        } else {
            // Letters no key of the test keyboard carries come as the text of an unknown key.
            QTest::sendKeyEvent(QTest::Click, box.lineEdit(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

} // namespace orvant::test
