// Setters of notifying properties share one rule: a write of the value already held changes
// nothing and emits nothing, so bindings and views never redraw for a no-op.
#pragma once

#include <QObject>
#include <type_traits>

/// Stores `value` in `member` and emits `changed` on `object`; returns false and does nothing
/// when the value is unchanged.
template <typename Object, typename Signal, typename Value>
bool assignProperty(Object* object, Value& member, const std::type_identity_t<Value>& value,
                    Signal changed) {
    if (member == value)
        return false;
    member = value;
    Q_EMIT(object->*changed)();
    return true;
}
