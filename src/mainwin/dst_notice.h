#pragma once
// The main window's notice that local summer time has begun or ended and that ORVANT's times
// followed it, with the OK button that closes it. Hidden except while a notice shows. The
// computer's clock counts UTC and needs no setting for it.

#include <QFrame>
#include <QString>

class QLabel;

namespace orvant {

class DstNotice : public QFrame {
    Q_OBJECT
public:
    explicit DstNotice(QWidget* parent);

    // Shows the notice; `stepText` is "for  + 1  hour" or the like.
    void present(const QString& stepText);

signals:
    // The user pressed OK.
    void okPressed();

private:
    QLabel* stepLabel_ = nullptr; // the step the times took
};

} // namespace orvant
