#pragma once

#include "game/Run.h"

#include <memory>
#include <string_view>

namespace ivel {

/// The game's end of one native extension: it makes the context, passes calls through by name and hears the status
/// reports. Where the phone lacks the extension, every call answers nothing.
class NativeExtension
{
public:
    virtual ~NativeExtension() = default;

protected:
    /// `name` is the extension's id behind "com.oru.".
    explicit NativeExtension(std::string_view name);

    bool hasContext() const { return _context != nullptr; }
    void disposeContext();

    /// An answer that is no T gives T's default: 0, false, empty. `call<int>("GetDp")`, `call("ToastMsg", {msg})`.
    template <class T = std::string>
    T call(std::string_view function, const std::vector<platform::NativeValue>& arguments = {})
    {
        return _context ? platform::valueOr<T>(_context->call(function, arguments)) : T{};
    }

    virtual void onStatus(const std::string& /*code*/, const std::string& /*level*/) {}

    /// Writes a line to the debug log, which only the test build has.
    static void trace(std::string_view line);

private:
    std::unique_ptr<platform::ExtensionContext> _context;
    platform::Handle _statusReports;
};

/// The base of an extension's wrapper: a singleton that is made on first use and then belongs to the run.
template <class T>
class ExtensionWrapper : public Singleton<T>, public NativeExtension
{
public:
    static T& getInstance()
    {
        if (!Singleton<T>::hasInstance())
            Run::adopt(std::make_shared<T>());
        return Singleton<T>::getInstance();
    }

protected:
    explicit ExtensionWrapper(std::string_view name)
        : Singleton<T>("This is a singleton, use getInstance, do not call the constructor directly"),
          NativeExtension(name)
    {}
};

} // namespace ivel
