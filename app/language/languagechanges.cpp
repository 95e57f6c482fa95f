/*
 * Creates the one shared notifier lazily, on the first instance() call.
 */
#include "language/languagechanges.h"

LanguageChanges* LanguageChanges::instance() {
    static LanguageChanges changes;
    return &changes;
}
