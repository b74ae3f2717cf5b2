/*
 * Chooses, installs and remembers the language of the program's texts and of Qt's dialogs, and
 * puts a language menu on the controls window. The languages are the program's own, listed first,
 * then one for each translation file built into the resources. asked reads the command line before
 * start picks a language. speak installs the translators, either at start or when the toolkit asks
 * through its callbacks. Only after loaded has built the menu (shown) does choose retranslate the
 * program and tick an action. The destructor takes both translators back out of the application.
 */
#include "language/qt/choice.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/words.h"

namespace language {

namespace {

using platform::translatable;

const QString folder = QStringLiteral(":/translations");
const QString key = QStringLiteral("language");
// The menu's title is the same in every language: whoever cannot read the
// one shown must still find the way to their own.
const QString title = QStringLiteral("ΓΛΩΣΣΑ / LANGUAGE");
// A translation file gives its language's own name as the translation of this one's.
constexpr const char* ownname = translatable("language", "Ελληνικά");
constexpr const char* description =
    translatable("language", "Η γλώσσα των παραθύρων του προγράμματος");

QString filename(const QString& language) {
    return folder + QStringLiteral("/wavebend_") + language + QStringLiteral(".qm");
}

}  // namespace

QStringList available() {
    // The own language comes first; QDir::Name orders the rest by file name.
    QStringList languages{QString::fromLatin1(own)};
    const QStringList files =
        QDir(folder, QStringLiteral("wavebend_*.qm"), QDir::Name, QDir::Files).entryList();
    for (const QString& file : files) {
        // Drops the "wavebend_" prefix and the three characters of ".qm": wavebend_en.qm gives en.
        languages << file.mid(qsizetype(sizeof("wavebend_") - 1)).chopped(3);
    }
    return languages;
}

QString nativename(const QString& language) {
    if (language == QLatin1String(own)) return QString::fromUtf8(ownname);
    QTranslator translator;
    if (translator.load(filename(language))) {
        // A translation file renders the own name, in context "language", as its language's name
        // for itself; an empty answer means it gives none, and the locale's name follows.
        QString name = translator.translate("language", ownname);
        if (!name.isEmpty()) return name;
    }
    return QLocale(language).nativeLanguageName();
}

Asked asked(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    QString language;
    // Starts at 1 to pass over the program's name; any other argument is ignored, and a later
    // --language overrides an earlier one.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option) {
            // --language as the last argument has no value to take.
            if (i + 1 == arguments.size()) {
                return {{},
                        QStringLiteral("wavebend: --language needs a language: %1")
                            .arg(available().join(QStringLiteral(", ")))};
            }
            language = arguments[++i];
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            language = argument.mid(option.size() + 1);
        } else {
            continue;
        }
        // Each value is checked as it is read, so any unknown language ends the parse with a
        // complaint.
        if (!available().contains(language)) {
            return {{},
                    QStringLiteral("wavebend: no language \"%1\"; the program speaks %2")
                        .arg(language, available().join(QStringLiteral(", ")))};
        }
    }
    // Without any --language, the language is empty and there is no complaint, which start takes
    // as "use the remembered one".
    return {language, {}};
}

Choice::Choice(platform::QtToolkit& toolkit, app::Program& program, QSettings& settings)
    : toolkit(toolkit), program(program), settings(settings) {
    // A set-up that names a language speaks it as the menu would, and the
    // program then shows its texts again.
    toolkit.setlanguages({[] {
                              std::vector<std::string> codes;
                              for (const QString& each : available())
                                  codes.push_back(each.toStdString());
                              return codes;
                          },
                          [this] { return spoken.toStdString(); },
                          [this](const std::string& code) {
                              const QString chosen = QString::fromStdString(code);
                              // An unknown code changes and saves nothing.
                              if (!available().contains(chosen)) return;
                              this->settings.setValue(key, chosen);
                              speak(chosen);
                              if (shown) markchosen();
                          }});
}

Choice::~Choice() {
    // The callbacks capture this, so they are cleared before the Choice is gone.
    toolkit.setlanguages({});
    // The translators go with the choice; the application may outlive it.
    if (words) QCoreApplication::removeTranslator(words.get());
    if (dialogwords) QCoreApplication::removeTranslator(dialogwords.get());
}

void Choice::start(const QString& asked) {
    if (!asked.isEmpty()) {
        choose(asked);
        return;
    }
    const QString remembered = settings.value(key).toString();
    // A remembered language no longer built in, or none remembered, falls back to the own
    // language, and nothing is saved.
    speak(available().contains(remembered) ? remembered : QString::fromLatin1(own));
}

void Choice::choose(const QString& chosen) {
    if (!available().contains(chosen)) return;
    settings.setValue(key, chosen);
    speak(chosen);
    // Before loaded there is no button or menu to update, and windows not yet open will come up in
    // the new language anyway.
    if (!shown) return;
    program.retranslate();
    describe();
    markchosen();
}

void Choice::markchosen() {
    for (QAction* action : menu->actions()) {
        action->setChecked(action->data().toString() == spoken);
    }
}

void Choice::retranslate() {
    if (shown) describe();
}

void Choice::speak(const QString& chosen) {
    // The previous language's translators are taken out first so they no longer answer lookups.
    if (words) QCoreApplication::removeTranslator(words.get());
    if (dialogwords) QCoreApplication::removeTranslator(dialogwords.get());
    words.reset();
    spoken = chosen;
    // The own language needs no file, so words stays empty.
    if (chosen != QLatin1String(own)) {
        words = std::make_unique<QTranslator>();
        if (words->load(filename(chosen))) {
            QCoreApplication::installTranslator(words.get());
        } else {
            qWarning("language: no translations for %s", qPrintable(chosen));
        }
    }
    // Qt's dialogs get their own translator, which may be null.
    dialogwords = language::dialogwords(chosen);
    if (dialogwords) QCoreApplication::installTranslator(dialogwords.get());
}

void Choice::loaded() {
    platform::QtFormWindow* form = toolkit.qtwindow(program.controlswindow());
    // Without a Qt form there is no menu; shown stays false, so choose never touches the button.
    if (form == nullptr) return;
    button = new QToolButton(form);
    button->setText(title);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::StrongFocus);
    auto* list = new QMenu(title, button);
    list->setObjectName(QStringLiteral("languagemenu"));
    // A QActionGroup is exclusive by default, so ticking one language unticks the others.
    menu = new QActionGroup(button);
    for (const QString& each : available()) {
        QAction* action = list->addAction(nativename(each));
        action->setObjectName(QStringLiteral("language_") + each);
        action->setData(each);
        action->setCheckable(true);
        action->setChecked(each == spoken);
        menu->addAction(action);
        // Each is captured by value. With the button as context, the connection goes when the
        // button does.
        QObject::connect(action, &QAction::triggered, button, [this, each] { choose(each); });
    }
    button->setMenu(list);
    // Top right, clear of the controls beneath and beside it.
    form->addcontrol(*button, {"language", platform::utf8(title), ""}, {3720, 0, 2415, 375});
    shown = true;
    describe();
}

void Choice::describe() {
    // Translated anew on each call, so the description follows every change of language.
    button->setAccessibleDescription(QCoreApplication::translate("language", description));
}

}  // namespace language
