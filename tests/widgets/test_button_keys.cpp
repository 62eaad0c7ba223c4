// Return on a button of a dialog that has no default button: the focused button is pressed,
// and Return in a field presses none, however the buttons stand in the focus order.

#include "widgets/named_controls.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace orvant;

// Each row builds a fresh dialog, focuses the field or a button by object name, sends one Return
// and compares the click counts of both buttons with the expected one. The names in the rows must
// match those the dialog gives its widgets.
class ButtonKeysTest : public QObject {
    Q_OBJECT
private slots:
    void returnKey_data();
    void returnKey();
};

void ButtonKeysTest::returnKey_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("pressed"); // empty: none
    QTest::newRow("in the field") << "field" << false << "";
    QTest::newRow("on the first button") << "first" << false << "first";
    QTest::newRow("on the second button") << "second" << false << "second";
    QTest::newRow("Shift+Return on a button") << "second" << true << "";
}

void ButtonKeysTest::returnKey() {
    QFETCH(QString, focused);
    QFETCH(bool, shift);
    QFETCH(QString, pressed);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("field"));
    layout->addWidget(field);
    QPushButton* first = namedButton(&dialog, "first", QStringLiteral("First"));
    QPushButton* second = namedButton(&dialog, "second", QStringLiteral("Second"));
    layout->addWidget(first);
    layout->addWidget(second);
    QSignalSpy firstClicks(first, &QPushButton::clicked);
    QSignalSpy secondClicks(second, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    // A widget has the focus only in the active window, so the focus check below needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* target = dialog.findChild<QWidget*>(focused);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
    // Both counts are checked in every row, so a press of the wrong button fails as well as a
    // missing one.
    QCOMPARE(firstClicks.count(), pressed == "first" ? 1 : 0);
    QCOMPARE(secondClicks.count(), pressed == "second" ? 1 : 0);
    // Checked after the focus has moved, because an auto-default QPushButton in a dialog turns
    // into the default one when it gets the focus.
    QVERIFY(!first->isDefault());
    QVERIFY(!second->isDefault());
}

QTEST_MAIN(ButtonKeysTest)
#include "test_button_keys.moc"
