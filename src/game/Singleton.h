#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ivel {

/// Gives a class its getInstance() without owning it. The instance is whichever object of the class an ordinary owner
/// has made (the Run for managers, a parent for popups), for as long as that object lives; so a run ends cleanly and
/// the next one starts afresh.
///
///     class SoundMgr : public Singleton<SoundMgr> { ... };
template <class T>
class Singleton
{
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance()
    {
        if (!_instance)
            throw std::logic_error(std::string("there is no instance of ") + typeid(T).name());
        return static_cast<T&>(*_instance);
    }

    static bool hasInstance() { return _instance != nullptr; }

protected:
    /// For a class that tolerates a second object. The first one stays the instance.
    static constexpr const char* UNGUARDED = nullptr;

    explicit Singleton(const char* secondConstructionError = "인스턴스 생성 오류")
    {
        if (!_instance)
            _instance = this;
        else if (secondConstructionError)
            throw std::logic_error(secondConstructionError);
    }

    ~Singleton()
    {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline Singleton* _instance = nullptr;
};

} // namespace ivel
