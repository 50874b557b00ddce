#include "support/phone/RecordedServices.h"

namespace ivel::test {

using platform::NativeValue;

void RecordedNas::setUp(bool testMode)
{
    if (!_log.note("nas.setUp", {testMode}))
        _standIn.setUp(testMode);
}

platform::Handle RecordedAlerts::show(platform::Alert alert, std::function<void(std::size_t)> onButton)
{
    // The note reads the alert before it is moved on below. With a dictated answer `onButton` is
    // dropped uncalled and the caller gets an empty handle.
    if (_log.note("alerts.show", {alert.title, alert.message, alert.buttons}))
        return {};
    return _standIn.show(std::move(alert), std::move(onButton));
}

platform::Handle RecordedPhotos::saveToAlbum(platform::ByteView jpeg, std::function<void()> onSaved)
{
    if (_log.note("photos.saveToAlbum", {std::string(platform::asText(jpeg))}))
        return {};
    return _standIn.saveToAlbum(jpeg, std::move(onSaved));
}

void RecordedPhotos::openShareSheet(const platform::SharedPost& post)
{
    const std::string picture(platform::asText(post.picture));
    if (!_log.note("photos.openShareSheet", {post.service, post.message, picture, post.link}))
        _standIn.openShareSheet(post);
}

class RecordedExtensions::Context : public platform::ExtensionContext
{
public:
    Context(std::unique_ptr<ExtensionContext> standIn, NativeLog& log, Status& sentByTest)
        : _standIn(std::move(standIn)), _log(log)
    {
        const auto relay = [this](const std::string& code, const std::string& level) { status.emit(code, level); };
        _fromTest = sentByTest.listen(relay);
        if (_standIn)
            _fromStandIn = _standIn->status.listen(relay);
    }

    NativeValue call(std::string_view function, const std::vector<NativeValue>& arguments) override
    {
        if (const auto dictated = _log.note(function, arguments))
            return *dictated;
        return _standIn ? _standIn->call(function, arguments) : NativeValue();
    }

private:
    // The handles below are declared after this, so they are destroyed before the context whose
    // status one of them listens to.
    std::unique_ptr<ExtensionContext> _standIn;
    NativeLog& _log;
    platform::Handle _fromTest;
    platform::Handle _fromStandIn;
};

std::unique_ptr<platform::ExtensionContext> RecordedExtensions::createContext(std::string_view extensionId)
{
    const std::string id(extensionId);
    if (_missing.contains(id))
        return nullptr;
    // The broadcast is made on first use and keeps its address as other ids are added, so contexts
    // of one id share it.
    return std::make_unique<Context>(_standIn.createContext(id), _log, _sentByTest[id]);
}

void RecordedExtensions::sendStatus(const std::string& extensionId, const std::string& code, const std::string& level)
{
    _sentByTest[extensionId].emit(code, level);
}

} // namespace ivel::test
