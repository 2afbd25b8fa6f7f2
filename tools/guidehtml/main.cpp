// Turns the user's documents (the guide, the command-line tool, the tile catalogue, the bad
// inputs) from Markdown into HTML pages for the install, where the About box opens the guide:
// each heading gets the anchor its links use, and links between the documents lead to their
// pages.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {

// The anchor a heading has where Markdown is shown on the web: lower case, spaces as dashes,
// every other mark but the dash dropped.
QString anchorOf(const QString& heading) {
    QString anchor;
    for (QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == '-' || c == '_')
            anchor += c;
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

void anchorHeadings(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({anchorOf(block.text())});
        cursor.mergeCharFormat(anchor);
    }
}

bool convert(const QString& markdownPath, const QString& folder) {
    QFile in(markdownPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "terravik-guidehtml: %s: cannot read\n", qPrintable(markdownPath));
        return false;
    }
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    anchorHeadings(document);
    QString title = document.begin().text();
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    QString html = document.toHtml();
    html.replace(QRegularExpression(R"re(href="([A-Za-z0-9_-]+)\.md(#[^"]*)?")re"),
                 R"(href="\1.html\2")");
    const QString outPath = folder + "/" + QFileInfo(markdownPath).completeBaseName() + ".html";
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0) {
        std::fprintf(stderr, "terravik-guidehtml: %s: cannot write\n", qPrintable(outPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: terravik-guidehtml OUT_FOLDER DOCUMENT.md...\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i)
        if (!convert(QString::fromLocal8Bit(argv[i]), folder))
            return 1;
    return 0;
}
