# The packages the staff application's library links publicly. Included from the top-level
# CMakeLists.txt before app/ and the test folders are added: an imported target is visible only
# in the folder that found it and below, and every folder that links `tesmor_app` (its tests)
# needs the targets that the library passes on to it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick QuickControls2 Multimedia)
# QR codes (ZXing) are found by the top-level CMakeLists.txt, for the server too.
