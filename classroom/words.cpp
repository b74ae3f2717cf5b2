/*
 * Returns Qt's translation of a source text, and keeps texts current: retranslated runs its
 * callback once, then leaves a hidden helper under the widget that runs it again on each
 * LanguageChange event.
 */
#include "classroom/words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace classroom {

namespace {

class Retranslation final : public QObject {
public:
    Retranslation(QObject& owner, std::function<void()> apply)
        : QObject(&owner), apply(std::move(apply)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) apply();
        return QObject::event(event);
    }

private:
    std::function<void()> apply;
};

}  // namespace

std::string translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

platform::Identity identity(const Said& said) {
    return {said.name, translated(said.context, said.accessiblename),
            translated(said.context, said.description)};
}

void retranslated(QWidget& owner, std::function<void()> apply) {
    apply();
    // The helper is Qt's child of owner, so it is deleted with owner and the callback stops then;
    // each call adds one more helper.
    new Retranslation(owner, std::move(apply));
}

}  // namespace classroom
