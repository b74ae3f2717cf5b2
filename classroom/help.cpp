/*
 * Loads the built-in Markdown guide and shows it in a top-level window of its own. The window
 * chooses between the whole guide and one language's part by the translated heading name, and it
 * rebuilds its texts on every language change. Escape closes it, and open brings it forward.
 */
#include "classroom/help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace classroom {

QString guide() {
    QFile file(QStringLiteral(":/classroom/guide.md"));
    // A resource that cannot be opened gives an empty guide, not an error.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString guidepart(const QString& language) {
    const QString whole = guide();
    // The heading must be a line of its own, so the leading newline means a heading on the guide's
    // very first line is never found.
    const QString heading = QStringLiteral("\n### ") + language + QLatin1Char('\n');
    const qsizetype start = whole.indexOf(heading);
    if (start < 0) return {};
    // The part runs to the next level-three heading, or to the end when there is none; mid with -1
    // takes the rest.
    const qsizetype end = whole.indexOf(QStringLiteral("\n### "), start + heading.size());
    return QCoreApplication::translate("classroom::HelpWindow", "# ΟΔΗΓΟΣ ΧΡΗΣΗΣ") +
           QLatin1Char('\n') + whole.mid(start, end < 0 ? -1 : end - start);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("voitheia"));
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("odigos"));
    text->setOpenExternalLinks(false);
    text->document()->setDocumentMargin(12);
    retranslate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    // Without a primary screen a 1024 by 768 area is assumed, which gives a 640 by 576 window.
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(screen.width() * 5 / 8, screen.height() * 3 / 4);
    move(screen.center() - rect().center());
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::retranslate() {
    setWindowTitle(tr("ΒΟΗΘΕΙΑ"));
    setAccessibleName(tr("Βοήθεια"));
    setAccessibleDescription(tr("Οδηγός χρήσης του προγράμματος"));
    // The browser is looked up by its object name, so the constructor has to create it before its
    // first call here.
    auto* text = findChild<QTextBrowser*>(QStringLiteral("odigos"));
    text->setAccessibleName(tr("Οδηγός χρήσης"));
    // Greek shows the whole guide, English too; another language its own part.
    const QString language = tr("Ελληνικά", "the heading of the guide's part in this language");
    // A heading name the guide lacks gives an empty part, which falls back to the whole guide as
    // well.
    const QString part = language == QStringLiteral("Ελληνικά") ? QString() : guidepart(language);
    text->setMarkdown(part.isEmpty() ? guide() : part);
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The base class handles the event first; only a language change reloads the texts.
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void HelpWindow::open() {
    show();
    raise();
    activateWindow();
}

}  // namespace classroom
