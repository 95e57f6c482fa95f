// The interface language: which one the computer's locale and the settings give, a change while
// signed in (translators swapped, QML retranslated, texts made in C++ announced again), dates in
// Swahili, amounts unchanged, the choice kept for the next start and sent with every request.
#include "calendar/calendarareastate.h"
#include "connection/localstore.h"
#include "connection/settings.h"
#include "context/appcontext.h"
#include "format/format.h"
#include "home/ratecardstate.h"
#include "home/ratesstripstate.h"
#include "language/language.h"
#include "mini/miniapplauncherstate.h"
#include "mini/rates/roompanelstate.h"
#include "partials/calendardays.h"
#include "partials/datepickerstate.h"
#include "report/chartsdailystate.h"
#include "stay/staychoice.h"
#include "testmain.h"
#include "tickets/bookingticketcardstate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using testsupport::StubServer;

// Cases for the interface language. Each case builds its own QQmlEngine and context, and m_dir
// gives every context's local store a path in a folder that lives as long as the test object.
class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    /// A context whose language comes from `settings` and `systemLocale`, installed on `engine`.
    AppContext* installedContext(QQmlEngine& engine, Settings* settings,
                                 const QLocale& systemLocale) {
        // The Language reads `settings` first and falls back to `systemLocale`. It and the new
        // LocalStore are handed to the AppContext together with a null third argument, and nothing
        // in this method deletes any of them.
        auto* language = new Language(settings, systemLocale);
        auto* context =
            new AppContext(settings, new LocalStore(m_dir.filePath(QStringLiteral("store.json"))),
                           nullptr, language);
        // Installing on the engine is what lets QML created in that engine, and the C++ states
        // given this context, see the chosen language. Callers create their components only after
        // this returns.
        AppContext::install(&engine, context);
        return context;
    }

    // Returns the path only when the file opened and every byte was written, and an empty string
    // otherwise, so callers check with isEmpty. WriteOnly truncates, so writing the same path
    // again replaces the old text instead of appending to it.
    static QString writeConfig(const QString& path, const QByteArray& text) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }

private Q_SLOTS:
    // The engine is local and is destroyed on return. Only what building the Language does outside
    // the engine carries over to the next case.
    void cleanup() {
        // Back to English for the next case, whatever it chose.
        QQmlEngine engine;
        installedContext(engine, new Settings, QLocale(QLocale::English));
    }

    // Locale names arrive as underscore names, hyphen tags, bare codes or with a codeset suffix;
    // all the Swahili forms give "sw". Every other name, including "C" and the empty string, falls
    // back to "en". The "sv_SE" row checks that a different language whose code also begins with
    // "s" is not taken for Swahili.
    void localeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("sw_TZ") << "sw_TZ"
                               << "sw";
        QTest::newRow("sw-KE tag") << "sw-KE"
                                   << "sw";
        QTest::newRow("bare sw") << "sw"
                                 << "sw";
        QTest::newRow("sw_TZ.UTF-8") << "sw_TZ.UTF-8"
                                     << "sw";
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("en_TZ") << "en_TZ"
                               << "en";
        QTest::newRow("French") << "fr_FR"
                                << "en";
        QTest::newRow("Swedish is not Swahili") << "sv_SE"
                                                << "en";
        QTest::newRow("C") << "C"
                           << "en";
        QTest::newRow("empty") << ""
                               << "en";
    }
    void localeNames() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(Language::codeForLocale(name), code);
    }

    // A setting that names a known language, either by code or by the name "Kiswahili", beats the
    // computer's locale. The value "system" or an unknown code such as "de" leaves the locale to
    // decide, so "sw_TZ" still gives "sw".
    void systemLocaleAndSetting_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::newRow("Tanzanian Swahili computer") << "sw_TZ"
                                                    << ""
                                                    << "sw";
        QTest::newRow("Kenyan Swahili computer") << "sw_KE"
                                                 << ""
                                                 << "sw";
        QTest::newRow("English computer") << "en_US"
                                          << ""
                                          << "en";
        QTest::newRow("French computer") << "fr_FR"
                                         << ""
                                         << "en";
        QTest::newRow("setting English on a Swahili computer") << "sw_TZ"
                                                               << "en"
                                                               << "en";
        QTest::newRow("setting Swahili on an English computer") << "en_US"
                                                                << "sw"
                                                                << "sw";
        QTest::newRow("setting by name") << "en_US"
                                         << "Kiswahili"
                                         << "sw";
        QTest::newRow("setting 'system'") << "sw_TZ"
                                          << "system"
                                          << "sw";
        QTest::newRow("unknown setting: the locale decides") << "sw_TZ"
                                                             << "de"
                                                             << "sw";
    }
    void systemLocaleAndSetting() {
        QFETCH(QString, system);
        QFETCH(QString, setting);
        QFETCH(QString, code);
        Settings settings;
        // Every row reuses case.conf; the truncating write drops the previous row's text. For the
        // empty setting the file holds "language = " with no value, which must behave as if no
        // language were set.
        const QString path = writeConfig(m_dir.filePath(QStringLiteral("case.conf")),
                                         "[interface]\nlanguage = " + setting.toUtf8() + "\n");
        QVERIFY(!path.isEmpty());
        settings.loadFile(path);
        // The Language is a temporary built straight from the loaded settings; its code is read
        // before it is destroyed.
        QCOMPARE(Language(&settings, QLocale(system)).code(), code);
    }

    // The computer's file names a language for every desk; a user's own file overrides it.
    void computerAndUserFiles() {
        // Only the last of the computer's paths is written. The first check makes sure there is
        // one to write.
        const QStringList computerFiles = Settings::systemConfigPaths();
        QVERIFY(!computerFiles.isEmpty());
        QVERIFY(!writeConfig(computerFiles.constLast(), "[interface]\nlanguage = sw\n").isEmpty());
        // Removing the user's file first leaves the computer file as the only source. It must win
        // over an English locale and give "sw".
        QFile::remove(Settings::userConfigPath());
        Settings computerOnly;
        computerOnly.loadInstalledFiles();
        QCOMPARE(Language(&computerOnly, QLocale(QLocale::English)).code(), QStringLiteral("sw"));

        // The user's config folder may not exist yet, and writeConfig creates no folders.
        QDir().mkpath(QFileInfo(Settings::userConfigPath()).path());
        QVERIFY(!writeConfig(Settings::userConfigPath(), "[interface]\nlanguage = en\n").isEmpty());
        Settings both;
        both.loadInstalledFiles();
        // Here the locale is Swahili and the computer file says "sw", yet the user's "en" must
        // decide. This shows that the user file overrides both of them.
        QCOMPARE(Language(&both, QLocale(QLocale::Swahili)).code(), QStringLiteral("en"));

        // The computer file is put back to "en" and the user file is removed. cleanup only resets
        // the context, so the files would otherwise leak into later cases.
        QVERIFY(!writeConfig(computerFiles.constLast(), "[interface]\nlanguage = en\n").isEmpty());
        QFile::remove(Settings::userConfigPath());
    }

    // A change while the screens are up: QML texts and texts made in C++ follow at once, the
    // session stays, and the choice is kept for the next start.
    void switchingWhileSignedIn() {
        // The employee is stored both in the local store and in employeeData. This lets the end of
        // the case check that a language change clears neither of them.
        QQmlEngine engine;
        auto* settings = new Settings;
        AppContext* app = installedContext(engine, settings, QLocale(QLocale::English));
        const QJsonObject employee{{"id", 7}, {"token", "kept-token"}, {"name", "Asha"}};
        app->store()->setLocalData(QStringLiteral("employee"), employee);
        app->employeeData()->updateEmployeeData(employee);
        QCOMPARE(app->language()->code(), QStringLiteral("en"));

        // A view's text, in the file whose name is its translation context.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText { text: qsTr(\"Logout\") }",
                          QUrl(QStringLiteral("qrc:/check/UserInformation.qml")));
        // The unique_ptr owns the created Text. If creation fails it is null and the component's
        // error string explains why.
        std::unique_ptr<QObject> label(component.create());
        QVERIFY2(label, qPrintable(component.errorString()));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Logout"));

        // Texts made in C++ by states that live while the page is shown.
        RatesStripState strip;
        strip.setApp(app);
        // Two rates make the counted texts read "2", which is easy to follow through both
        // languages.
        strip.setRates(QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}});
        CalendarAreaState calendar;
        calendar.setApp(app);
        // The leading space in mobileBarText is part of the expected text in both English and
        // Swahili.
        QCOMPARE(strip.moreRatesText(), QStringLiteral("2 Available"));
        QCOMPARE(strip.mobileBarText(), QStringLiteral(" 2 rates available"));
        QCOMPARE(calendar.countText(), QStringLiteral("0 Bookings"));
        // ... and by objects that have no context of their own: a ticket's card in a list, the
        // mini-app launcher, a room's panel.
        BookingTicketCardState card;
        card.setTicketMap({{"status", "pending"}, {"stayDuration", "2"}});
        MiniAppLauncherState launcher;
        RoomPanelState roomPanel;
        roomPanel.setRoom({{"name", "104"}, {"status", "active"}});
        // The lambda reads launcher.apps() again on every call, so after the switch it returns the
        // new tile labels, not a copy taken before it.
        const auto tileLabels = [&launcher] {
            QStringList labels;
            for (const QVariant& tile : launcher.apps())
                labels << tile.toMap().value("label").toString();
            return labels;
        };
        QCOMPARE(card.statusText(), QStringLiteral("Pending"));
        QCOMPARE(tileLabels(), QStringList({"Expenses", "Payments", "Rates", "Employees"}));
        QCOMPARE(roomPanel.title(), QStringLiteral("Room: 104"));
        // The daily chart's labels come from the server in English.
        ChartsDailyState daily;
        // Only labels that start with an English weekday name are expected to change. After the
        // switch "Mon 14" becomes "Jtt 14" and "Sun 20" becomes "Jpi 20", while "14 Dec" stays as
        // the server sent it.
        daily.setBookingsDaily(QJsonObject{{"labels", QJsonArray{"Mon 14", "Sun 20", "14 Dec"}},
                                           {"bookings", QJsonArray{1, 2, 3}}});
        QCOMPARE(daily.labels(), QStringList({"Mon 14", "Sun 20", "14 Dec"}));

        // The spies are created before choose() so each one counts only what the switch emits. The
        // existing change signal of each object, not a new one, is expected to carry the
        // retranslation.
        QSignalSpy changed(app->language(), &Language::languageChanged);
        QSignalSpy cardTexts(&card, &BookingTicketCardState::ticketChanged);
        QSignalSpy tiles(&launcher, &MiniAppLauncherState::appsChanged);
        QSignalSpy roomTitle(&roomPanel, &RoomPanelState::roomChanged);
        QSignalSpy stripTexts(&strip, &RatesStripState::ratesChanged);
        QSignalSpy calendarTexts(&calendar, &CalendarAreaState::bookingsChanged);
        QSignalSpy signedOut(app->navigator(), &Navigator::replaceAllRequested);
        app->language()->choose(QStringLiteral("sw"));

        // A single choose() must give exactly one languageChanged and exactly one change signal
        // from each state that shows texts.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app->language()->code(), QStringLiteral("sw"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Toka"));
        QCOMPARE(stripTexts.count(), 1);
        QCOMPARE(strip.moreRatesText(), QStringLiteral("Zipo 2"));
        QCOMPARE(strip.mobileBarText(), QStringLiteral(" Aina 2 za vyumba zipo"));
        QCOMPARE(calendarTexts.count(), 1);
        QCOMPARE(calendar.countText(), QStringLiteral("Uhifadhi 0"));
        QCOMPARE(Network::refusedTitle(), QStringLiteral("Ombi Halikufanikiwa"));
        QCOMPARE(cardTexts.count(), 1);
        QCOMPARE(card.statusText(), QStringLiteral("Inasubiri"));
        QCOMPARE(tiles.count(), 1);
        QCOMPARE(tileLabels(), QStringList({"Matumizi", "Malipo", "Bei na Vyumba", "Wafanyakazi"}));
        QCOMPARE(roomTitle.count(), 1);
        QCOMPARE(roomPanel.title(), QStringLiteral("Chumba: 104"));
        QCOMPARE(daily.labels(), QStringList({"Jtt 14", "Jpi 20", "14 Dec"}));
        // Point 1 is the second label, "Sun 20". Its tooltip uses the translated "Jpi 20", so
        // tooltips follow the same conversion as the labels.
        QCOMPARE(daily.tooltipLines(1).first().toMap().value("text").toString(),
                 QStringLiteral("Jpi 20"));
        // Still signed in: the same session, no trip to the sign-in.
        QCOMPARE(signedOut.count(), 0);
        QCOMPARE(app->store()->getLocalData(QStringLiteral("employee")).value("token").toString(),
                 QStringLiteral("kept-token"));
        QCOMPARE(app->employeeData()->employee().value("name").toString(), QStringLiteral("Asha"));

        // Choosing the language in use again changes nothing.
        app->language()->choose(QStringLiteral("sw"));
        // languageChanged is still 1, so choosing the code already in use emits nothing.
        QCOMPARE(changed.count(), 1);

        // Kept in the user's file: the next start reads it.
        Settings nextStart;
        // A fresh Settings that loads the installed files sees "sw". This shows that choose()
        // wrote the choice to the user's file.
        nextStart.loadInstalledFiles();
        QCOMPARE(nextStart.language(), QStringLiteral("sw"));

        // Switching back must emit a second languageChanged and restore the English texts in QML
        // and in C++.
        app->language()->choose(QStringLiteral("en"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Logout"));
        QCOMPARE(strip.moreRatesText(), QStringLiteral("2 Available"));
        QCOMPARE(calendar.countText(), QStringLiteral("0 Bookings"));
        // The user file that choose() wrote is removed so that later cases do not start in
        // Swahili.
        QFile::remove(Settings::userConfigPath());
    }

    // Counted texts: English exactly as before (from the plural-only catalogue), Swahili's two
    // forms.
    void counts_data() {
        // The singular column picks the word. In English, "Day" is used only for a count of 1 and
        // the plural is always "Nights", so 3 with "Day" gives "3 Nights". In Swahili the number
        // follows the word: "Night" gives "Usiku" for any count, and "Day" gives "Siku 1" for 1
        // but "Usiku 4" for 4. A non-whole count such as 1.5 takes the English plural.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("nights");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 1 night") << "en"
                                    << "1"
                                    << "Night"
                                    << "1 Night";
        QTest::newRow("en 2 nights") << "en"
                                     << "2"
                                     << "Night"
                                     << "2 Nights";
        QTest::newRow("en 0 nights") << "en"
                                     << "0"
                                     << "Night"
                                     << "0 Nights";
        QTest::newRow("en a room's 1 day") << "en"
                                           << "1"
                                           << "Day"
                                           << "1 Day";
        QTest::newRow("en a room's 3 nights") << "en"
                                              << "3"
                                              << "Day"
                                              << "3 Nights";
        QTest::newRow("en not whole") << "en"
                                      << "1.5"
                                      << "Night"
                                      << "1.5 Nights";
        QTest::newRow("sw 1 night") << "sw"
                                    << "1"
                                    << "Night"
                                    << "Usiku 1";
        QTest::newRow("sw 2 nights") << "sw"
                                     << "2"
                                     << "Night"
                                     << "Usiku 2";
        QTest::newRow("sw a room's 1 day") << "sw"
                                           << "1"
                                           << "Day"
                                           << "Siku 1";
        QTest::newRow("sw a room's 4 nights") << "sw"
                                              << "4"
                                              << "Day"
                                              << "Usiku 4";
    }
    void counts() {
        QFETCH(QString, language);
        QFETCH(QString, nights);
        QFETCH(QString, singular);
        QFETCH(QString, text);
        QQmlEngine engine;
        auto* settings = new Settings;
        // The language is set before the context is built so the new Language reads it. Because
        // the setting is known, the English locale passed below has no effect.
        settings->setLanguage(language);
        installedContext(engine, settings, QLocale(QLocale::English));
        QCOMPARE(stay::nightsLabel(nights, singular), text);
    }

    // Dates take Swahili month and day names, day first; amounts keep their grouping and TZS.
    void datesAndAmounts_data() {
        // 16 December 2026 is a Wednesday. In Swahili the day comes before the month in both the
        // short date and the range, and weekday 0 is Sunday in both languages.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fullDay");
        QTest::addColumn<QString>("shortDay");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("firstWeekday");
        QTest::newRow("English") << "en"
                                 << "Wednesday 16 December 2026"
                                 << "Dec 16, 2026"
                                 << "December 2026"
                                 << "Dec 16, 2026 – Dec 19, 2026"
                                 << "Sun";
        QTest::newRow("Swahili") << "sw"
                                 << "Jumatano 16 Desemba 2026"
                                 << "16 Des 2026"
                                 << "Desemba 2026"
                                 << "16 Des 2026 – 19 Des 2026"
                                 << "Jpi";
    }
    void datesAndAmounts() {
        QFETCH(QString, language);
        QFETCH(QString, fullDay);
        QFETCH(QString, shortDay);
        QFETCH(QString, month);
        QFETCH(QString, range);
        QFETCH(QString, firstWeekday);
        QQmlEngine engine;
        auto* settings = new Settings;
        settings->setLanguage(language);
        installedContext(engine, settings, QLocale(QLocale::English));

        QCOMPARE(format::localDate(QDate(2026, 12, 16), "dddd d MMMM yyyy"), fullDay);
        QCOMPARE(format::md(QStringLiteral("2026-12-16 14:30:00")), shortDay);
        // Month 11 gives December, so monthTitle counts months from 0.
        QCOMPARE(CalendarDays::monthTitle(2026, 11, language), month);
        QCOMPARE(CalendarDays::weekdayNames(language).value(0), firstWeekday);
        DatePickerState picker;
        // Range mode with a last selectable date in 2030, well after the 16–19 December range
        // being picked.
        picker.setRangeMode(true);
        picker.setLastDate(QDate(2030, 1, 1).startOfDay());
        // Resetting to 16 and 19 December gives the two ends that selectionText joins with an en
        // dash.
        picker.reset(QDate(2026, 12, 16).startOfDay(), QDate(2026, 12, 19).startOfDay());
        QCOMPARE(picker.selectionText(), range);
        QCOMPARE(picker.monthTitle(), month);

        // Amounts ignore the language: the int 1234567 becomes "1,234,567", the string "2500.5"
        // keeps its decimal as "2,500.5", and the rate card adds the "Tsh" prefix.
        QCOMPARE(format::fc(1234567), QStringLiteral("1,234,567"));
        QCOMPARE(format::fc(QStringLiteral("2500.5")), QStringLiteral("2,500.5"));
        RateCardState card;
        card.setRate(QJsonObject{{"price", 1234567}, {"name", "Deluxe"}});
        QCOMPARE(card.priceText(), QStringLiteral("Tsh 1,234,567"));
    }

    // Every request says the interface's language, and follows a change at once.
    void acceptLanguage() {
        // Every request gets the same success answer, so only the headers matter here.
        StubServer stub;
        stub.answerHttp(200, "application/json; charset=utf-8",
                        R"({"status":"success","message":"","data":{}})");
        QQmlEngine engine;
        auto* settings = new Settings;
        settings->setServerAddress(stub.address());
        // No language is set, so the sw_TZ locale decides and the first request must carry "sw".
        AppContext* app = installedContext(engine, settings, QLocale(QStringLiteral("sw_TZ")));
        // The spy is made inside the lambda before the request goes out, so wait() sees this
        // request and not an earlier one. It returns false if nothing arrives within 5000 ms.
        const auto ask = [&] {
            QSignalSpy received(&stub, &StubServer::requestReceived);
            app->network()->getNetworkData(
                QStringLiteral("home/1"), this, [] {}, [](const NetworkResult&) {});
            return received.wait(5000);
        };
        QVERIFY(ask());
        QCOMPARE(stub.lastHeader("Accept-Language"), QByteArray("sw"));
        // After choose("en") the very next request must already carry "en".
        app->language()->choose(QStringLiteral("en"));
        QVERIFY(ask());
        QCOMPARE(stub.lastHeader("Accept-Language"), QByteArray("en"));
        // choose() wrote the user file, so it is removed here.
        QFile::remove(Settings::userConfigPath());
    }
};

TESMOR_GUI_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
