#include "ui/QtPrompts.h"

#include "ui/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace terravik {

QString qtNameFilter(const std::string& filter) {
    QStringList parts = qt(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters.join(";;");
}

Answer QtPrompts::confirm(const std::string& question, bool withCancel) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), qt(question),
                    QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
    QPushButton* no = withCancel ? nullptr : box.addButton("Нет", QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton("Отмена", QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(withCancel ? static_cast<QAbstractButton*>(cancel) : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return withCancel ? Answer::Cancel : Answer::No;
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

void QtPrompts::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace terravik
