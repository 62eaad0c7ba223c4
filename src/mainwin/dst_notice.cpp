#include "mainwin/dst_notice.h"

#include "widgets/ui_fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvant {

namespace {

const QString kFailedCaption = QStringLiteral("   ORVANT could not change       Internal System "
                                              "Clock        of your PC:");

QLabel* noticeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(sansSerifFont(9.75, true));
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

DstNotice::DstNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("dst_frame"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    setPalette(palette);

    lb_dst = noticeLabel(this, "lb_dst",
                         QStringLiteral(" Daylight Savings Time        of Local Time Zone        "
                                        "     has changed"));
    lb_dst0 = noticeLabel(this, "lb_dst0",
                          QStringLiteral("   Check Date and Time      of Internal System Clock    "
                                         "    and set New Time"));
    lb_dst1 = noticeLabel(this, "lb_dst1",
                          QStringLiteral("   ORVANT has changed              automatically      "
                                         "          Internal System Clock              of your "
                                         "PC"));
    lb_dstself = noticeLabel(this, "lb_dstself",
                             QStringLiteral("   The Internal System Clock      of your PC has "
                                            "changed itself"));
    lb_dstfailed = noticeLabel(this, "lb_dstfailed", kFailedCaption);
    lb_dsthour = noticeLabel(this, "lb_dsthour", QString());
    lb_dsthour->setAlignment(Qt::AlignCenter);
    bn_okay = new QPushButton(QStringLiteral("OK"), this);
    bn_okay->setObjectName(QStringLiteral("bn_okay"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    for (QLabel* label : {lb_dst, lb_dstfailed, lb_dst0, lb_dst1, lb_dstself, lb_dsthour}) {
        layout->addWidget(label);
    }
    layout->addWidget(bn_okay, 0, Qt::AlignHCenter);
    hide();
}

void DstNotice::present(DstNoticeKind kind, const QString& stepText, const QString& reason) {
    lb_dst0->setVisible(kind == DstNoticeKind::SetByHand || kind == DstNoticeKind::ChangeFailed);
    lb_dst1->setVisible(kind == DstNoticeKind::ChangedByOrvant);
    lb_dstself->setVisible(kind == DstNoticeKind::ChangedItself);
    lb_dstfailed->setVisible(kind == DstNoticeKind::ChangeFailed);
    lb_dstfailed->setText(kFailedCaption + QStringLiteral("   ") + reason);
    lb_dsthour->setVisible(kind != DstNoticeKind::SetByHand);
    lb_dsthour->setText(stepText);
    show();
}

} // namespace orvant
