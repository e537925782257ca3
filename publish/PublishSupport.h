#pragma once

// Whether this build can publish a department's feeds. The page's QR codes need
// libqrencode and the folder is switched through a symbolic link, which Windows gives an
// ordinary user only in developer mode: there, --publish is refused with a clear message,
// and the code that would publish is left out of the build rather than fenced off in it.
namespace tenvik {

bool PublishSupported();

} // namespace tenvik
