#include "mainwin/dst_notice.h"

#include "widgets/palette_color.h"
#include "widgets/return_press.h"
#include "widgets/typeface.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace orvant {

namespace {

// The phrases between runs of two blanks or more, trimmed. By hand: a regular expression
// would load its library and compile at start-up for two fixed captions.
QStringList phrasesOf(const QString& caption) {
    QStringList phrases;
    qsizetype begin = 0;
    const auto addUpTo = [&](qsizetype end) {
        const QString phrase = caption.mid(begin, end - begin).trimmed();
        if (!phrase.isEmpty()) {
            phrases << phrase;
        }
    };
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char(' ') && caption[i + 1] == QLatin1Char(' ')) {
            addUpTo(i);
            while (i < caption.size() && caption[i] == QLatin1Char(' ')) {
                ++i;
            }
            begin = i;
        }
    }
    addUpTo(caption.size());
    return phrases;
}

// The captions' runs of blanks stand where a line ends: each phrase gets a centred line of its
// own, and a screen reader hears the phrases as one sentence.
QLabel* noticeLabel(QWidget* parent, const char* name, const QString& caption) {
    const QStringList lines = phrasesOf(caption);
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (!lines.isEmpty()) {
        label->setAccessibleName(lines.join(QLatin1Char(' ')));
    }
    label->setFont(sansSerifFont(9.75, true));
    label->setAlignment(Qt::AlignCenter);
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
    // The yellow is the notice's own: the OK button on it is drawn for a light background
    // whatever the desktop's theme.
    paintLightPanel(*this, Qt::yellow);

    QLabel* changed = noticeLabel(this, "lb_dst",
                                  tr(" Daylight Savings Time        of Local Time Zone        "
                                     "     has changed"));
    QLabel* followed = noticeLabel(this, "lb_dst1",
                                   tr("   ORVANT's times        have followed it        "
                                      "No clock needs setting"));
    stepLabel_ = noticeLabel(this, "lb_dsthour", QString());
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("bn_okay"));
    pressOnReturn(ok);
    connect(ok, &QPushButton::clicked, this, &DstNotice::okPressed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    for (QLabel* label : {changed, followed, stepLabel_}) {
        layout->addWidget(label);
    }
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    hide();
}

void DstNotice::present(const QString& stepText) {
    stepLabel_->setText(stepText);
    show();
}

} // namespace orvant
