// The typed search of the express check: five character boxes, the box for the next character
// marked, the search sent as soon as the fifth character is typed (or by "Check" with fewer).
// A hit empties the boxes and opens the ticket; a miss keeps the code for correction.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class IdCheckerState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// "desktop" or "mobile": how a found ticket opens.
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)
    /// The typed code, at most `boxCount` characters.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The box the next character goes into (the last box once all are filled).
    Q_PROPERTY(int activeBox READ activeBox NOTIFY textChanged)
    /// The last search answer; empty for a miss.
    Q_PROPERTY(QVariantMap answer READ answerMap NOTIFY answerChanged)

public:
    static constexpr int boxCount = 5;

    using ScreenState::ScreenState;

    QString form() const { return m_form; }
    void setForm(const QString& form);
    QString text() const { return m_text; }
    /// Keeps the first five characters; the change that fills the fifth box releases the
    /// keyboard focus and sends the search at once.
    void setText(const QString& text);
    int activeBox() const;
    QJsonObject answer() const { return m_answer; }
    QVariantMap answerMap() const { return m_answer.toVariantMap(); }
    QJsonObject employee() const { return m_employee; }

    /// The character shown in box `index`; empty when the box is empty.
    Q_INVOKABLE QString character(int index) const;
    /// Removes the last character (backspace in an empty box moves back to the one before).
    Q_INVOKABLE void backspace();
    /// Sends "booking/search" with whatever has been typed.
    Q_INVOKABLE void getBooking();
    /// Takes a search answer (public for the tests).
    void keepAnswer(const NetworkResult& result);

Q_SIGNALS:
    void formChanged();
    void textChanged();
    void answerChanged();
    /// The field gives up the keyboard focus (the fifth character was typed).
    void focusReleaseRequested();

private:
    QString m_form = QStringLiteral("desktop");
    QString m_text;
    QJsonObject m_employee;
    QJsonObject m_answer;
};
