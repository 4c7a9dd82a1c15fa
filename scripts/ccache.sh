# Sourced by the build scripts: ccache, where it is installed, makes the
# second build of a tree quick.
if [ -z "$CMAKE_CXX_COMPILER_LAUNCHER" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
