/*
 * Picks the translator for Qt's standard dialogs to go with the program's language. For any chosen
 * language but the own one, it loads Qt's qtbase translation for that language from Qt's
 * translations folder, or gives none. For the own language it follows the system locale. If no
 * file loads and the locale is Greek, it falls back to a small built-in table, Greek, which
 * answers lookups from a hash built once on first use.
 */
#include "language/qt/dialogs.h"

#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <utility>

namespace language {

namespace {

// The buttons and labels of Qt's file, print and message dialogs, in Greek.
class Greek final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded reports itself empty; this one holds its words in code, so
    // it says it is not.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // A function-local static, built once on the first lookup. The key is the context and
        // source pair; disambiguation and plural count play no part.
        static const QHash<std::pair<QByteArray, QByteArray>, QString> words = [] {
            QHash<std::pair<QByteArray, QByteArray>, QString> table;
            const auto add = [&](const char* context, const char* source, const char* greek) {
                table.insert({context, source}, QString::fromUtf8(greek));
            };
            // The standard buttons are entered under both contexts, so a lookup from either finds
            // them.
            for (const char* context : {"QPlatformTheme", "QDialogButtonBox"}) {
                add(context, "OK", "Εντάξει");
                add(context, "Save", "Αποθήκευση");
                add(context, "Open", "Άνοιγμα");
                add(context, "Cancel", "Ακύρωση");
                add(context, "Close", "Κλείσιμο");
                add(context, "&Yes", "&Ναι");
                add(context, "&No", "Ό&χι");
                add(context, "Apply", "Εφαρμογή");
                add(context, "Help", "Βοήθεια");
                add(context, "Discard", "Απόρριψη");
                add(context, "Reset", "Επαναφορά");
            }
            add("QFileDialog", "Look in:", "Φάκελος:");
            add("QFileDialog", "File &name:", "Όνο&μα αρχείου:");
            add("QFileDialog", "Files of type:", "Τύπος αρχείων:");
            add("QFileDialog", "&Save", "&Αποθήκευση");
            add("QFileDialog", "&Open", "Ά&νοιγμα");
            add("QFileDialog", "&Choose", "&Επιλογή");
            add("QFileDialog", "Save As", "Αποθήκευση ως");
            add("QFileDialog", "Back", "Πίσω");
            add("QFileDialog", "Forward", "Εμπρός");
            add("QFileDialog", "Parent Directory", "Γονικός φάκελος");
            add("QFileDialog", "Create New Folder", "Νέος φάκελος");
            add("QFileDialog", "New Folder", "Νέος φάκελος");
            add("QFileDialog", "List View", "Λίστα");
            add("QFileDialog", "Detail View", "Λεπτομέρειες");
            add("QFileDialog", "Computer", "Υπολογιστής");
            add("QFileDialog", "Show &hidden files", "Εμφάνιση &κρυφών αρχείων");
            add("QFileDialog", "&Rename", "&Μετονομασία");
            add("QFileDialog", "&Delete", "&Διαγραφή");
            add("QFileDialog", "%1 already exists.\nDo you want to replace it?",
                "Το %1 υπάρχει ήδη.\nΝα αντικατασταθεί;");
            add("QFileSystemModel", "Name", "Όνομα");
            add("QFileSystemModel", "Size", "Μέγεθος");
            add("QFileSystemModel", "Type", "Τύπος");
            add("QFileSystemModel", "Date Modified", "Τροποποίηση");
            add("QPrintDialog", "Print", "Εκτύπωση");
            add("QPrintDialog", "&Print", "&Εκτύπωση");
            add("QPrintDialog", "Print To File ...", "Εκτύπωση σε αρχείο…");
            add("QPrintDialog", "Print to File (PDF)", "Εκτύπωση σε αρχείο (PDF)");
            add("QPrintDialog", "Local file", "Τοπικό αρχείο");
            add("QPrintDialog", "Write PDF file", "Εγγραφή αρχείου PDF");
            add("QPrintDialog", "Print all", "Όλες οι σελίδες");
            add("QPrintDialog", "Copies", "Αντίγραφα");
            add("QPrintDialog", "Collate", "Συρραφή");
            add("QPrintDialog", "Options", "Επιλογές");
            return table;
        }();
        // A pair not in the table gives an empty string, which Qt takes as no translation, leaving
        // the English source.
        return words.value({QByteArray(context), QByteArray(source)});
    }
};

}  // namespace

std::unique_ptr<QTranslator> dialogwords(const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    if (language != QLatin1String(own)) {
        // Another language's dialogs speak it, whatever the locale: Qt's own
        // translations into it, or Qt's English where it has none.
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) return qt;
        // Null leaves Qt's English in the dialogs, not the locale's language.
        return nullptr;
    }
    // Tries qtbase_ with each of the locale's UI languages in turn.
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) return qt;
    // Reached only when no qtbase file matched the locale.
    if (QLocale().language() == QLocale::Greek) return std::make_unique<Greek>();
    return nullptr;
}

}  // namespace language
