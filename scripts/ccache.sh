# Sourced by the build scripts: ccache, where it is installed, makes the
# second build of a tree quick. Paths are hashed relative to the tree, so a
# fresh clone elsewhere on the machine finds what an earlier build compiled.
if [ -z "$CMAKE_CXX_COMPILER_LAUNCHER" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}" CCACHE_NOHASHDIR=true
fi
