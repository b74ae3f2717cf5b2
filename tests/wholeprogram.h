/*
 * Test support that builds the whole desktop program and collects every text its widgets show.
 * WholeProgram creates the toolkit, program, language choice and features in an order where each
 * takes references to the parts made before it, and it gives them a settings file in a temporary
 * folder; its destructor releases them in reverse. The text helpers walk widgets, actions, item
 * views and graphics scenes. Each non-empty text is stored under a key built from the object's
 * parent chain and the kind of text. alltexts does this for every existing widget, and whileopen
 * does it for a dialog or menu while it is open.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>

#include "app/features.h"
#include "app/program.h"
#include "language/qt/choice.h"
#include "platform/qt/qttoolkit.h"
#include "realwindows.h"

namespace testing_support {

// The whole program, every feature wired as the desktop program wires them,
// with settings of its own.
class WholeProgram {
public:
    // asked: as on the command line; empty for no choice.
    explicit WholeProgram(const QString& asked = {}) {
        // The toolkit comes first, since the program, the choice and the features are all given a
        // reference to it.
        toolkit = std::make_unique<platform::QtToolkit>(testscreen());
        // The toolkit is given the per-instance file declared below, so separate WholeProgram
        // objects never share stored choices.
        toolkit->setsettings(settings);
        program = std::make_unique<app::Program>(*toolkit);
        choice = std::make_unique<language::Choice>(*toolkit, *program, settings);
        // The asked language, or none when empty, is applied before the choice is registered and
        // before Main draws anything.
        choice->start(asked);
        program->addobserver(*choice);
        features = std::make_unique<app::Features>(*program, *toolkit);
        // Every feature is registered before Main, as the desktop program does.
        app::addall(*features);
        program->Main();
    }
    ~WholeProgram() {
        // The features go before the program they watch, and it before its toolkit.
        features.reset();
        // Released in reverse order of construction, so nothing outlives what it was built on.
        choice.reset();
        program.reset();
        toolkit.reset();
    }
    // The owned parts refer to each other, so an instance cannot be copied.
    WholeProgram(const WholeProgram&) = delete;
    WholeProgram& operator=(const WholeProgram&) = delete;

    // Members are initialised in declaration order, so the folder exists before settings uses its
    // path, and it is removed only after settings has been destroyed.
    QTemporaryDir folder;
    QSettings settings{folder.filePath("wavebend.conf"), QSettings::IniFormat};
    std::unique_ptr<platform::QtToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<language::Choice> choice;
    std::unique_ptr<app::Features> features;
};

// Where an object is: its names from its window down.
inline QString whereis(const QObject& object) {
    // Walks from the object up to its root, prepending each name so the window comes first. An
    // unnamed object stands in under its class name: a window "main" holding an unnamed QLabel
    // gives "main/QLabel". Unnamed siblings of the same class therefore share a path.
    QStringList path;
    for (const QObject* at = &object; at != nullptr; at = at->parent()) {
        path.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                : at->objectName());
    }
    return path.join('/');
}

// Every text a user reads or hears, by where it is: keyed "place [what]".
using Texts = std::map<QString, QString>;

inline void addtext(Texts& texts, const QObject& object, const char* what, const QString& text) {
    // Empty texts are skipped, and a later text with the same key, such as one from an unnamed
    // sibling, replaces the earlier one.
    if (!text.isEmpty()) texts[whereis(object) + " [" + what + "]"] = text;
}

inline void actiontexts(Texts& texts, const QAction& action) {
    addtext(texts, action, "text", action.text());
    addtext(texts, action, "tooltip", action.toolTip());
    addtext(texts, action, "status tip", action.statusTip());
    addtext(texts, action, "what's this", action.whatsThis());
    // A menu's title is keyed by the menu's own path, not the action's.
    if (const QMenu* menu = action.menu()) addtext(texts, *menu, "title", menu->title());
}

inline void viewtexts(Texts& texts, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    // A view without a model has no texts to collect.
    if (model == nullptr) return;
    for (int column = 0; column < model->columnCount(); ++column) {
        // The temporary string behind qPrintable lives until this call ends, which is long enough
        // for addtext to copy it into the key.
        addtext(texts, view, qPrintable("header " + QString::number(column)),
                model->headerData(column, Qt::Horizontal).toString());
    }
    // Only a table the program fills itself: a file dialog's lists hold the disk's names.
    if (qobject_cast<const QTableWidget*>(&view) == nullptr) return;
    // For each row, the header and then each cell's display text and tooltip are collected.
    for (int row = 0; row < model->rowCount(); ++row) {
        addtext(texts, view, qPrintable("row header " + QString::number(row)),
                model->headerData(row, Qt::Vertical).toString());
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            addtext(texts, view, qPrintable(QString("cell %1,%2").arg(row).arg(column)),
                    cell.data().toString());
            addtext(texts, view, qPrintable(QString("cell %1,%2 tooltip").arg(row).arg(column)),
                    cell.data(Qt::ToolTipRole).toString());
        }
    }
}

inline void widgettexts(Texts& texts, QWidget& widget) {
    // Only a window has a title that the user sees.
    if (widget.isWindow()) addtext(texts, widget, "window title", widget.windowTitle());
    addtext(texts, widget, "tooltip", widget.toolTip());
    addtext(texts, widget, "status tip", widget.statusTip());
    addtext(texts, widget, "what's this", widget.whatsThis());
    // Not every widget has an accessible interface, so the names are read only when one is
    // returned.
    if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&widget)) {
        addtext(texts, widget, "accessible name", access->text(QAccessible::Name));
        addtext(texts, widget, "accessible description", access->text(QAccessible::Description));
        addtext(texts, widget, "accessible help", access->text(QAccessible::Help));
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) addtext(texts, widget, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        addtext(texts, widget, "text", button->text());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        addtext(texts, widget, "text", edit->text());
        addtext(texts, widget, "placeholder", edit->placeholderText());
    }
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i) {
            addtext(texts, widget, qPrintable("item " + QString::number(i)), box->itemText(i));
        }
    }
    if (auto* menu = qobject_cast<QMenu*>(&widget)) addtext(texts, widget, "title", menu->title());
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        addtext(texts, widget, "title", group->title());
    }
    if (auto* bar = qobject_cast<QTabBar*>(&widget)) {
        for (int i = 0; i < bar->count(); ++i) {
            addtext(texts, widget, qPrintable("tab " + QString::number(i)), bar->tabText(i));
        }
    }
    if (auto* edit = qobject_cast<QTextEdit*>(&widget)) {
        addtext(texts, widget, "text", edit->toPlainText());
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) viewtexts(texts, *view);
    // Only a view that has a scene is searched; items are visited in ascending stacking order.
    if (auto* view = qobject_cast<QGraphicsView*>(&widget); view != nullptr && view->scene()) {
        int n = 0;
        // n counts every item, not only text items, so the numbers in the keys can skip values.
        for (const QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
            const QString name = "scene text " + QString::number(n++);
            // QGraphicsItem is not a QObject, so the item types are told apart with dynamic_cast
            // rather than qobject_cast.
            if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
                addtext(texts, widget, qPrintable(name), text->text());
            } else if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
                addtext(texts, widget, qPrintable(name), rich->toPlainText());
            }
        }
    }
    // Actions attached to the widget, such as those of its menus, add their own texts.
    for (const QAction* action : widget.actions()) actiontexts(texts, *action);
}

// Every text of every widget there is now, shown or not.
inline Texts alltexts() {
    Texts texts;
    // allWidgets includes hidden widgets, so texts that are not on screen yet are collected too.
    for (QWidget* widget : QApplication::allWidgets()) widgettexts(texts, *widget);
    return texts;
}

// Runs open, which opens a modal dialog or a menu and returns when it
// closes; meanwhile takes in what it shows, then closes it. False if nothing opened.
inline bool whileopen(Texts& texts, const std::function<void()>& open) {
    // The timer fires inside the event loop that open runs until the dialog or menu closes, so it
    // can inspect the widget while open is still blocked.
    bool seen = false;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A popup is checked before a modal widget, so a menu opened over a dialog is the one
        // taken.
        QWidget* shown = QApplication::activePopupWidget();
        if (shown == nullptr) shown = QApplication::activeModalWidget();
        if (shown == nullptr) {
            // Nothing opened: stop looking rather than wait for ever.
            if (++tries > 50) poll.stop();
            return;
        }
        poll.stop();
        // Collects the children first and then the shown widget; seen is set before close ends
        // open's loop.
        for (QWidget* widget : shown->findChildren<QWidget*>()) widgettexts(texts, *widget);
        widgettexts(texts, *shown);
        seen = true;
        shown->close();
    });
    // Polling every 100 ms, up to 50 empty tries (about five seconds), is started before open,
    // because open does not return until its loop ends.
    poll.start(100);
    open();
    return seen;
}

}  // namespace testing_support
