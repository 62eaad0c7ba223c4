// The desktop's message and input boxes: each opens above the window that is modal at the
// time, and above any window kept on top, so that it can never hide under one and block it.

#include "platform/desktop_platform.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

using namespace orvant;

namespace {

struct SeenBox {
    bool found = false;
    QPointer<QWidget> parent;
    bool onTop = false;
    bool appModal = false;
};

// Watches for the box `platform` opens, notes how it stands, and closes it with Cancel.
template <typename Box> SeenBox closeNextBox(const std::function<void()>& open) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll.stop();
        seen.found = true;
        seen.parent = box->parentWidget();
        seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.appModal = box->windowModality() == Qt::ApplicationModal;
        box->reject();
    });
    poll.start();
    open();
    return seen;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void opensAboveTheModalWindow_data();
    void opensAboveTheModalWindow();
    void staysAboveAWindowKeptOnTop();
};

void TestMessageBox::opensAboveTheModalWindow_data() {
    QTest::addColumn<bool>("modalOnTop"); // the modal window is kept on top, as the alarm one
    QTest::addColumn<bool>("input");      // an input box rather than a message box
    QTest::newRow("message box, plain modal window") << false << false;
    QTest::newRow("message box, modal window on top") << true << false;
    QTest::newRow("input box, modal window on top") << true << true;
}

void TestMessageBox::opensAboveTheModalWindow() {
    QFETCH(bool, modalOnTop);
    QFETCH(bool, input);
    DesktopPlatform platform;
    QDialog list;
    list.setWindowModality(Qt::ApplicationModal);
    list.show();
    QDialog alarm; // opened last, modal above the list
    alarm.setWindowFlag(Qt::WindowStaysOnTopHint, modalOnTop);
    alarm.setWindowModality(Qt::ApplicationModal);
    alarm.show();
    QCOMPARE(QApplication::activeModalWidget(), &alarm);
    SeenBox seen;
    if (input) {
        std::optional<QString> answer = QStringLiteral("not asked");
        seen = closeNextBox<QInputDialog>(
            [&] { answer = platform.inputBox("Prompt", "Title", "preset"); });
        QVERIFY(!answer.has_value());
    } else {
        MessageAnswer answer = MessageAnswer::Ok;
        seen = closeNextBox<QMessageBox>([&] {
            MessageRequest request;
            request.text = QStringLiteral("Create New File ?");
            request.buttons = MessageButtons::OkCancel;
            answer = platform.messageBox(request);
        });
        QVERIFY(answer == MessageAnswer::Cancel);
    }
    QVERIFY(seen.found);
    QCOMPARE(seen.parent.data(), &alarm);
    QVERIFY(seen.appModal);
    QCOMPARE(seen.onTop, modalOnTop);
}

void TestMessageBox::staysAboveAWindowKeptOnTop() {
    DesktopPlatform platform;
    QWidget clock; // modeless, kept above all others
    clock.setWindowFlag(Qt::WindowStaysOnTopHint);
    clock.show();
    const auto ask = [&] {
        MessageRequest request;
        request.text = QStringLiteral("Alarm Date and Time has passed !");
        platform.messageBox(request);
    };
    SeenBox seen = closeNextBox<QMessageBox>(ask);
    QVERIFY(seen.found);
    QVERIFY(seen.appModal);
    QVERIFY(seen.onTop);
    // Once no window is kept on top, the box is an ordinary one.
    clock.hide();
    seen = closeNextBox<QMessageBox>(ask);
    QVERIFY(seen.found);
    QVERIFY(!seen.onTop);
}

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
