/*
 * Puts the flows' questions, messages and file choices to the user through modal Qt boxes, and
 * turns the outcome back into the core's own types. Each call blocks until the user answers.
 * Dismissing a dialog also gives a definite result: the mildest answer on offer for a question, no
 * path for a file choice.
 */
#include "ui/QtPrompts.h"

#include "ui/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace terravik {

// The text is read as pairs split at '|', and Qt wants blanks between patterns and ";;" between
// filters. "A|*.a;*.b|C|*.c" becomes "A (*.a *.b);;C (*.c)". A last description with no pattern is
// dropped, and an empty filter gives an empty string.
QString qtNameFilter(const std::string& filter) {
    QStringList parts = qt(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters.join(";;");
}

Answer QtPrompts::confirm(const std::string& question, Buttons buttons, Answer byDefault) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), qt(question),
                    QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton(QCoreApplication::translate("terravik::QtPrompts", "Да"),
                                     QMessageBox::YesRole);
    // A button that is not offered stays null. No set lacks both "no" and "cancel", so there is a
    // button for Escape in every case.
    QPushButton* no = buttons == Buttons::YesCancel
                          ? nullptr
                          : box.addButton(QCoreApplication::translate("terravik::QtPrompts", "Нет"),
                                          QMessageBox::NoRole);
    QPushButton* cancel =
        buttons == Buttons::YesNo
            ? nullptr
            : box.addButton(QCoreApplication::translate("terravik::QtPrompts", "Отмена"),
                            QMessageBox::RejectRole);
    // A default naming a button that is not offered falls back to "yes".
    QPushButton* chosenByDefault = byDefault == Answer::No && no           ? no
                                   : byDefault == Answer::Cancel && cancel ? cancel
                                                                           : yes;
    box.setDefaultButton(chosenByDefault);
    // Escape and closing the box count as pressing this button, so neither can mean "yes".
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    // The null test keeps a missing "no" from matching when clickedButton() is null as well.
    if (no && box.clickedButton() == no)
        return Answer::No;
    return cancel ? Answer::Cancel : Answer::No;
}

void QtPrompts::showError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), qt(text),
                    QMessageBox::NoButton, m_parent);
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}

void QtPrompts::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), qt(text),
                    QMessageBox::NoButton, m_parent);
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}

std::optional<std::filesystem::path> QtPrompts::chooseFileToOpen(const FileDialogRequest& request) {
    QString chosen =
        QFileDialog::getOpenFileName(m_parent, qt(request.title), qt(request.startFolder.string()),
                                     qtNameFilter(request.filter), nullptr, QFileDialog::ReadOnly);
    // Qt returns an empty string when the user cancels.
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(utf8(chosen));
}

std::optional<std::filesystem::path> QtPrompts::chooseFileToSave(const FileDialogRequest& request) {
    // The overwrite question belongs to the flows, which ask it in their own words.
    QString chosen = QFileDialog::getSaveFileName(
        m_parent, qt(request.title), qt(request.startFolder.string()), qtNameFilter(request.filter),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(utf8(chosen));
}

// Qt keeps override cursors on a stack, so each call with true needs one with false, or the wait
// cursor stays.
void QtPrompts::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace terravik
