// A click label that takes the focus keeps its focus policy, and keeps no text document while
// its text is plain and not selectable: it is set, polished, shown and focused without one.

#include "widgets/click_label.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

using namespace orvant;

namespace {

// QLabel's document lives in a child object of this class.
bool hasDocument(const QLabel& label) {
    const QList<QObject*> children = label.findChildren<QObject*>();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0;
    });
}

} // namespace

class ClickLabelTest : public QObject {
    Q_OBJECT
private slots:
    void documentOnlyWhenNeeded_data();
    void documentOnlyWhenNeeded();
};

void ClickLabelTest::documentOnlyWhenNeeded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("proxied"); // its focus goes to a button
    QTest::addColumn<bool>("document");
    QTest::newRow("a plain name") << "London" << false << false << false;
    QTest::newRow("rich text") << "<b>London</b>" << false << false << true;
    QTest::newRow("selectable") << "London" << true << false << true;
    QTest::newRow("with a focus proxy") << "London" << false << true << true;
}

void ClickLabelTest::documentOnlyWhenNeeded() {
    QFETCH(QString, text);
    QFETCH(bool, selectable);
    QFETCH(bool, proxied);
    QFETCH(bool, document);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new ClickLabel(&window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(label);
    layout->addWidget(other);
    if (selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse); // sets a policy of its own
    }
    label->setFocusPolicy(Qt::StrongFocus);
    if (proxied) {
        label->setFocusProxy(other);
    }
    label->setText(text);
    QCOMPARE(hasDocument(*label), document);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(hasDocument(*label), document);
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(proxied ? other->hasFocus() : label->hasFocus());
    label->setText(text + QStringLiteral(" 2"));
    QCOMPARE(hasDocument(*label), document);
    // The policies are as they were set: Tab still reaches the label, and a proxy keeps its own.
    QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(other->focusPolicy(), Qt::ClickFocus);
}

QTEST_MAIN(ClickLabelTest)
#include "test_click_label.moc"
