/*
 * Shrinks a list's font in half-point steps until its widest item fits the width left for text.
 * The width is measured from the style's margins, the frame and the vertical scroll bar. A visible
 * list is fitted at once; a hidden one gets an event filter that fits it at its first show and
 * then removes itself.
 */
#include "ui/FittedList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace terravik {

namespace {

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.5;

int widestItem(const QListWidget& list) {
    QFontMetrics metrics(list.font());
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.item(i)->text()));
    return widest;
}

// Takes the first row's height for all rows: 10 rows of 17 need 170 and overflow a list 160 high
// with a frame of 1, which has 158 inside.
bool rowsOverflow(const QListWidget& list) {
    int inside = list.height() - 2 * list.frameWidth();
    return list.count() > 0 && list.sizeHintForRow(0) * list.count() > inside;
}

class FitAtFirstShow final : public QObject {
public:
    // The list is the parent, so the filter is freed with it even if it is never shown.
    explicit FitAtFirstShow(QListWidget& list) : QObject(&list), m_list(list) {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_list && event->type() == QEvent::Show) {
            m_list.removeEventFilter(this);
            fitFontToItems(m_list);
            // Deferred, because the object is still running its own eventFilter.
            deleteLater();
        }
        return false;
    }

private:
    QListWidget& m_list;
};

} // namespace

int roomForItemText(const QListWidget& list) {
    const QStyle* style = list.style();
    int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    int bar =
        rowsOverflow(list) ? style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    return list.width() - 2 * list.frameWidth() - bar - textMargins;
}

void fitFontToItems(QListWidget& list) {
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setTextElideMode(Qt::ElideNone);
    QFont font = list.font();
    // A font sized in pixels reports -1 here and has no point size to step down from.
    if (font.pointSizeF() <= 0)
        return;
    // The room is measured again at each step, since smaller rows may need no scroll bar and so
    // leave more width. The next size is tested before it is set: 6.5 may go to 6.0, but 6.3
    // stays.
    while (widestItem(list) > roomForItemText(list) &&
           font.pointSizeF() - PointStep >= SmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - PointStep);
        list.setFont(font);
    }
}

void fitFontToItemsWhenShown(QListWidget& list) {
    if (list.isVisible())
        fitFontToItems(list);
    else
        new FitAtFirstShow(list);
}

} // namespace terravik
