#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ComponentRefCodec.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldCodec.h"

namespace furrow {

// Every component type that scenes may name, registered once at start-up. Each type describes
// itself beside its class, in a static `describe`:
//   void DriveScript::describe(ComponentRegistry& registry) {
//       registry.add<DriveScript>("DriveScript").field("enginePower", &DriveScript::enginePower)
//               .runtime("busSpeed", &DriveScript::busSpeed)
//               .operation("PerformAction", &DriveScript::PerformAction);
//   }
// and one list names them all: registry.describe<DriveScript, TouchRace, ...>().
class ComponentRegistry {
public:
    template <class C>
    class Builder {
    public:
        explicit Builder(ComponentType& type) : type_(type) {}

        // A field of C or of a base class of C that scenes set.
        template <class T, class B>
        requires std::is_base_of_v<B, C> Builder& field(std::string name, T B::*member) {
            type_.addField(
                std::move(name),
                [member](Component& c, const FieldReader& r) { FieldCodec<T>::read(r, static_cast<C&>(c).*member); },
                getter(member));
            return *this;
        }
        // A name that scenes must take from those `known` knows (a key's name, "key"): any other
        // is refused as the scene is read, saying so. Empty is none.
        template <class B>
        requires std::is_base_of_v<B, C> Builder& field(std::string name, std::string B::*member,
                                                        bool (*known)(std::string_view), const char* kind) {
            type_.addField(
                std::move(name),
                [member, known, kind](Component& c, const FieldReader& r) {
                    std::string value = r.string();
                    if (!value.empty() && !known(value))
                        r.fail(std::string("no ") + kind + " is named \"" + value + "\"");
                    static_cast<C&>(c).*member = std::move(value);
                },
                getter(member));
            return *this;
        }
        // A field that the component sets as it runs, which scenes do not.
        template <class T, class B>
        requires std::is_base_of_v<B, C> Builder& runtime(std::string name, T B::*member) {
            type_.addField(std::move(name), nullptr, getter(member));
            return *this;
        }
        Builder& operation(std::string name, void (C::*fn)()) {
            return add(std::move(name), Operation::Takes::Nothing,
                       [fn](Component& c, const OperationArgument&) { (static_cast<C&>(c).*fn)(); });
        }
        Builder& operation(std::string name, void (C::*fn)(int)) {
            return add(std::move(name), Operation::Takes::Int,
                       [fn](Component& c, const OperationArgument& a) { (static_cast<C&>(c).*fn)(std::get<int>(a)); });
        }
        Builder& operation(std::string name, void (C::*fn)(const std::string&)) {
            return add(std::move(name), Operation::Takes::String, [fn](Component& c, const OperationArgument& a) {
                (static_cast<C&>(c).*fn)(std::get<std::string>(a));
            });
        }

    private:
        template <class T, class B>
        static ComponentType::Getter getter(T B::*member) {
            return [member](const Component& c, FieldWriter w) {
                FieldCodec<T>::write(w, static_cast<const C&>(c).*member);
            };
        }
        Builder& add(std::string name, Operation::Takes takes,
                     std::function<void(Component&, const OperationArgument&)> call) {
            type_.addOperation({std::move(name), takes, std::move(call)});
            return *this;
        }
        ComponentType& type_;
    };

    template <class C>
    Builder<C> add(std::string name) {
        auto type = std::make_unique<ComponentType>(name, [] { return std::make_unique<C>(); });
        ComponentType& ref = *type;
        byIndex_[std::type_index(typeid(C))] = &ref;
        byName_[std::move(name)] = std::move(type);
        return Builder<C>(ref);
    }

    // Registers each of the types through its own `describe`.
    template <class... Cs>
    void describe() {
        (Cs::describe(*this), ...);
    }

    const ComponentType* find(std::string_view name) const;
    // The registered type of a live component, or nullptr.
    const ComponentType* typeOf(const Component& component) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byIndex_;
};

}  // namespace furrow
