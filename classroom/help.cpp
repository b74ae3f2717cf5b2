#include "classroom/help.h"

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
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("voitheia"));
    setWindowTitle(QStringLiteral("ΒΟΗΘΕΙΑ"));
    setAccessibleName(QStringLiteral("Βοήθεια"));
    setAccessibleDescription(QStringLiteral("Οδηγός χρήσης του προγράμματος"));
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("odigos"));
    text->setAccessibleName(QStringLiteral("Οδηγός χρήσης"));
    text->setOpenExternalLinks(false);
    text->setMarkdown(guide());
    text->document()->setDocumentMargin(12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(screen.width() * 5 / 8, screen.height() * 3 / 4);
    move(screen.center() - rect().center());
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::open() {
    show();
    raise();
    activateWindow();
}

}  // namespace classroom
