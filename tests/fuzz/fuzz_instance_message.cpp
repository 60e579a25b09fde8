// What a later Pelko process (or anything that reaches the link channel) sends to the running
// one: whatever the bytes, the decoder says incomplete, complete or invalid, and a complete
// message is the one its arguments encode to.
#include "FuzzMain.h"

#include "platform/SingleInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko::platform;
    const QByteArray bytes = pelko::fuzz::bytes(data, size);
    const InstanceMessage::Decoded decoded = InstanceMessage::decode(bytes);
    if (decoded.state == InstanceMessage::Decoded::State::complete) {
        const InstanceMessage::Decoded again = InstanceMessage::decode(InstanceMessage::encode(decoded.arguments));
        if (again.state != InstanceMessage::Decoded::State::complete || again.arguments != decoded.arguments)
            __builtin_trap(); // a message the channel takes does not say what it said
    }
    if (decoded.state != InstanceMessage::Decoded::State::invalid && bytes.size() > InstanceMessage::maxBytes)
        __builtin_trap(); // past the bound, nothing more is waited for
    return 0;
}
