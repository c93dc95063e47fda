#pragma once

namespace engine {

class Rope;

/// Lets the rope notice the others that it touches, from the end of this frame for as long as it runs.
void JoinRopeContacts(Rope& rope);

}  // namespace engine
