// Visit: the one dispatch on the object kind. It calls the overload of the given set that fits
// the object's class best (a Group overload also takes layers and the document, unless they have
// their own). The switch has no default, so a kind added to ObjectKind fails the build here, and
// a class without a fitting overload fails it at the caller.
#pragma once

#include "model/Document.h"
#include "model/GraphicObject.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/ObjectKind.h"
#include "model/PathObject.h"

#include <type_traits>
#include <utility>

namespace velmar {

class TextObject; // text/, above the model: callers that visit include text/TextObject.h

template <class... F> struct Overloads : F... { using F::operator()...; };
template <class... F> Overloads(F...) -> Overloads<F...>;

// T with the constness of Object (so that a const object visits as const classes).
template <class Object, class T> using LikeObject = std::conditional_t<std::is_const_v<Object>, const T, T>;

// A bare base object (kind 0) has nothing to dispatch on: it goes to an overload that takes
// GraphicObject itself when the set has one, else the result is a default value.
template <class Given, class... F> decltype(auto) Visit(Given& given, F&&... overloads) {
    static_assert(std::is_base_of_v<GraphicObject, std::remove_const_t<Given>>);
    using Object = LikeObject<Given, GraphicObject>;
    Object& object = given;
    Overloads visitor{std::forward<F>(overloads)...};
    using Result = decltype(visitor(static_cast<LikeObject<Object, PathObject>&>(object)));
// Within the dispatch a missing kind is an error even where a default label stands.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch-enum"
    switch (object.Kind()) {
    case ObjectKind::Base:
        if constexpr (std::is_invocable_v<decltype(visitor)&, Object&>)
            return static_cast<Result>(visitor(object));
        else
            return Result();
    case ObjectKind::Path:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, PathObject>&>(object)));
    case ObjectKind::Text:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, TextObject>&>(object)));
    case ObjectKind::Hotspot:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, Hotspot>&>(object)));
    case ObjectKind::Group:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, Group>&>(object)));
    case ObjectKind::Layer:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, Layer>&>(object)));
    case ObjectKind::Document:
        return static_cast<Result>(visitor(static_cast<LikeObject<Object, Document>&>(object)));
    }
#pragma GCC diagnostic pop
    return Result(); // a value outside the enumeration: only a corrupt object gets here
}

// The object as a T (a class or one of its bases in the tree), null when it is of another class.
template <class T, class Object> LikeObject<Object, T>* As(Object& object) {
    return Visit(
        object, [](LikeObject<Object, T>& match) -> LikeObject<Object, T>* { return &match; },
        [](LikeObject<Object, GraphicObject>&) -> LikeObject<Object, T>* { return nullptr; });
}
template <class T, class Object> LikeObject<Object, T>* As(Object* object) {
    return object ? As<T>(*object) : nullptr;
}

// The object as a T of exactly that class (a group, not a layer), null otherwise.
template <class T, class Object> LikeObject<Object, T>* AsExactly(Object& object) {
    return Visit(object, [](auto& match) -> LikeObject<Object, T>* {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(match)>, T>)
            return &match;
        else
            return nullptr;
    });
}
template <class T, class Object> LikeObject<Object, T>* AsExactly(Object* object) {
    return object ? AsExactly<T>(*object) : nullptr;
}

} // namespace velmar
