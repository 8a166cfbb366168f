# Needs a Qt application object.
nv_use_qt_main(${target})
