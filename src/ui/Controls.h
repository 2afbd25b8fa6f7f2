#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace terravik {

// The forms' controls are laid out by hand at their design places; these make one each.

// A button that takes no focus, so Enter in a field never presses it by accident; `flat`
// draws it without a frame until the pointer is over it.
inline QToolButton* speedButton(const QString& caption, QWidget* parent, QRect place,
                                bool flat = false) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(flat);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

inline QPushButton* pushButton(const QString& caption, QWidget* parent, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

inline QLabel* label(const QString& caption, QWidget* parent, QPoint place) {
    auto* text = new QLabel(caption, parent);
    text->move(place);
    text->adjustSize();
    return text;
}

inline QLabel* label(const QString& caption, QWidget* parent, QPoint place, const QFont& font) {
    QLabel* text = label(caption, parent, place);
    text->setFont(font);
    text->adjustSize();
    return text;
}

// A size field of up to three digits, blanks allowed around them (the mask "999").
inline QLineEdit* sizeField(const QString& text, QWidget* parent, QRect place) {
    auto* field = new QLineEdit(text, parent);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,3}"), field));
    field->setMaxLength(3);
    field->setGeometry(place);
    return field;
}

} // namespace terravik
