#include "ui/FittedList.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace terravik {

namespace {

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.5;

int widestItem(const QListWidget& list, const QFont& font) {
    QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.item(i)->text()));
    return widest;
}

} // namespace

int roomForItemText(const QListWidget& list) {
    const QStyle* style = list.style();
    int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    return list.width() - 2 * list.frameWidth() -
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) - textMargins;
}

void fitFontToItems(QListWidget& list) {
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setTextElideMode(Qt::ElideNone);
    QFont font = list.font();
    if (font.pointSizeF() <= 0)
        return;
    int room = roomForItemText(list);
    while (widestItem(list, font) > room && font.pointSizeF() - PointStep >= SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    list.setFont(font);
}

} // namespace terravik
