#pragma once
// The main window's notice that local summer time has begun or ended: what happened to the
// computer's clock, and the OK button that closes it. Hidden except while a notice shows.

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace orvant {

// What the notice says about the computer's clock.
enum class DstNoticeKind {
    SetByHand,       // it did not move: the user is asked to set it
    ChangedByOrvant, // "Autochange" moved it
    ChangeFailed,    // "Autochange" tried, and the system refused
    ChangedItself,   // the computer's own zone moved it
};

class DstNotice : public QFrame {
    Q_OBJECT
public:
    explicit DstNotice(QWidget* parent);

    // Shows the labels for `kind`; `stepText` is "for  + 1  hour" or the like, `reason` why
    // the clock could not be changed.
    void present(DstNoticeKind kind, const QString& stepText, const QString& reason);

    QLabel* lb_dst = nullptr;
    QLabel* lb_dst0 = nullptr;
    QLabel* lb_dst1 = nullptr;
    QLabel* lb_dstself = nullptr;
    QLabel* lb_dstfailed = nullptr;
    QLabel* lb_dsthour = nullptr;
    QPushButton* bn_okay = nullptr;
};

} // namespace orvant
