#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace Orvanta {

class ObjectMapperBase {
public:
    virtual ~ObjectMapperBase() = default;
};

/// Converts one kind of record into another, and keeps no state.
template <class TSource, class TTarget>
class ObjectMapper : public ObjectMapperBase {
public:
    virtual TTarget Map(const TSource& source) const = 0;
};

/// Finds the converter for an exact pair of types, so that a feature need not know its class.
class OrvTypeMapper {
public:
    /// Throws when the pair already has a mapper.
    template <class TSource, class TTarget, std::derived_from<ObjectMapper<TSource, TTarget>> TMapper>
    static void RegisterMapper() {
        Register(typeid(ObjectMapper<TSource, TTarget>), [] { return std::make_shared<TMapper>(); });
    }

    /// A new mapper; null when the pair has none.
    template <class TSource, class TTarget>
    static std::shared_ptr<ObjectMapper<TSource, TTarget>> GetMapper() {
        using Mapper = ObjectMapper<TSource, TTarget>;
        return std::static_pointer_cast<Mapper>(Create(typeid(Mapper)));
    }

private:
    using Factory = std::function<std::shared_ptr<ObjectMapperBase>()>;
    struct Registry;

    static void Register(std::type_index pair, Factory factory);
    static std::shared_ptr<ObjectMapperBase> Create(std::type_index pair);

    /// Registers the game's mappers; runs before the registry's first use.
    static void PopulateMappers();

public:
    /// The rewards module's own registrations, which come last.
    struct OrvRewardsMappingConfig {
        static void RegisterBaseRewardTypeMappers();
    };
};

} // namespace Orvanta
