#pragma once
// A clickable label for a time that changes every second. It keeps the laid-out text of what
// does not change within an hour (the date and the hours) and, when only the minutes and
// seconds changed, repaints just them, drawn from sixty laid-out texts that every label of the
// same font shares. Once painted, each second's pixels are kept, shared by the labels of the
// same font, colours and place of the digits, and a new second is copied, not drawn again. It
// looks exactly like a plain label with the same text.

#include "widgets/click_label.h"

#include <QStaticText>
#include <memory>

namespace orvant {

struct SecondsTexts;
struct SecondsPictures;

class TimeLabel : public ClickLabel {
    Q_OBJECT
public:
    // Plain text: a time is never rich text, and QLabel need not look for tags in every one.
    explicit TimeLabel(QWidget* parent = nullptr);
    ~TimeLabel() override;

    // Replaces the text; repaints only the minutes and seconds when nothing else changed.
    void setText(const QString& text);
    // Replaces the text with that of a time showing `second`; `key` stands for all the rest
    // of it (the same key, the same text but for the seconds).
    void setTimeText(const QString& text, quint64 key, int second);
    // Shows `second` in the text set with `key`, as setText() would show that text with
    // these seconds, without the text being made again; false, and nothing done, when the
    // label shows another text or one without these seconds.
    bool showSecond(quint64 key, int second);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool paintsItself();
    // A label that fills its background with an opaque brush fills it with its own painter:
    // Qt would otherwise begin a painter of its own for the background before every repaint.
    void takeOverBackground();
    void layOut();
    // The area to repaint when `text` differs from the shown one in its minutes and seconds
    // alone, both of their width; empty when more changes.
    QRect digitsChange(const QString& text);
    // Where two digits drawn at `x` (from the text's left) reach, and where they put ink.
    QRectF digitsRect(int value, qreal x) const;
    QRect inkOfDigits(int value, qreal x) const;
    QRectF secondsRect(int second) const;
    // The pictures' area over the label's height.
    QRect picturesColumn() const;
    // The area every second's digits fit in and the pictures for it; none when another part of
    // the text reaches into it, or the pixels cannot be copied as they were drawn.
    void choosePictures(const QImage& target);
    // Draws the text where it meets `area`, over the background when the label fills it.
    void drawText(QPainter& painter, const QRegion& area);
    QImage pictureOfSecond(const QImage& target);
    // Copies the kept picture of the shown second straight into the window's backing store
    // when `asked` lies within it; false when it must be painted.
    bool copyKeptSecond(const QRect& asked, const QRegion& area);

    // The text of the last setTimeText() or showSecond(), its key, where its seconds stand and
    // which second it shows; `keyedAt_` is -1 when it has none.
    QString keyedText_;
    quint64 timeKey_ = 0;
    int keyedAt_ = -1;
    int keyedSecond_ = 0;
    // Whether the text last looked at may be painted by the label itself, as far as its
    // characters go: it is looked through once, not at every repaint and new second.
    QString checkedText_;
    bool plainLine_ = false;
    bool checked_ = false;
    // Whether the background was filled when the label last looked: the palette's changes
    // come as events, a filling switched on or off does not.
    bool filled_ = false;

    // What the layout was made for.
    QString laidText_;
    QFont laidFont_;
    QRect laidRect_;
    Qt::Alignment laidAlignment_;
    bool laidOut_ = false;

    int secondsAt_ = -1; // where the seconds stand in the text; -1 for a text without
    int second_ = 0;
    int minute_ = 0;
    QPointF origin_;
    qreal ascent_ = 0;
    // The text in five parts: the prefix before the minutes, the minutes, the ":" before the
    // seconds, the seconds and the tail; the minutes and seconds drawn from the shared texts,
    // so that a new minute lays nothing out again. The head is the whole text when it has no
    // seconds.
    QStaticText head_;
    QStaticText prefix_;
    QStaticText colon_;
    QStaticText tail_;
    qreal minutesX_ = 0;
    qreal colonX_ = 0;
    qreal secondsX_ = 0;
    qreal tailX_ = 0;
    // Where the head (the prefix and the minutes) and the tail put ink, a pixel wider. The
    // seconds' repaint area reaches into the colon's ink but not theirs: glyphs are clipped
    // one by one, so a part wholly outside the area is not drawn at all.
    QRect prefixInk_;
    QRect minutesInk_;
    QRect headInk_;
    QRect tailInk_;
    std::shared_ptr<SecondsTexts> seconds_;
    // The pictures of the seconds and where they go; chosen anew after a new layout or palette
    // and for another kind of target image.
    bool picturesChosen_ = false;
    int picturesFormat_ = 0;
    qreal picturesRatio_ = 0;
    QRect picturesArea_;
    std::shared_ptr<SecondsPictures> pictures_;
    // The look the pictures were last found for, and them: a new minute's layout mostly gives
    // the same look, which is compared, not spelt out as a key again.
    struct PicturesLook {
        QFont font;
        quint64 foreground = 0;
        quint64 background = 0;
        int format = 0;
        qreal ratio = 0;
        int dpi = 0;
        QRect ink;
        qreal digitsX = 0;
        qreal digitsY = 0;
        qreal colonOffset = 0;
        bool operator==(const PicturesLook&) const = default;
    };
    PicturesLook keptLook_;
    std::shared_ptr<SecondsPictures> keptPictures_;
};

} // namespace orvant
